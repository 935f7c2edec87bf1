#pragma once
#include <cstddef>

namespace engine {

// Something that takes characters from the system keyboard. At most one delegate is attached at a
// time (IMEDispatcher); attaching opens the keyboard, detaching the attached one closes it. A
// delegate detaches itself when it is destroyed. Main thread only.
class IMEDelegate {
public:
    virtual ~IMEDelegate();
    IMEDelegate(const IMEDelegate&) = delete;
    IMEDelegate& operator=(const IMEDelegate&) = delete;

    virtual bool attachWithIME();
    virtual bool detachWithIME();
    bool isAttachedWithIME() const;

    // The keyboard typed `text` (`length` bytes of UTF-8; "\n" is the Enter key).
    virtual void insertText(const char* text, std::size_t length) = 0;
    // The keyboard's delete key (Backspace on the desktop).
    virtual void deleteBackward() = 0;
    // The keyboard no longer types into this delegate: it detached, another one attached, or the
    // person closed the keyboard (the back key while it is up).
    virtual void didDetachWithIME() {}

protected:
    IMEDelegate() = default;
};

}  // namespace engine

#pragma once
// What the X server shows of a test's window: found by its title, its place and size, and its
// pixels as the screen has them (after the program presented them), read with Xlib.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace windowtest {

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Geometry&) const = default;
};

// RGB pixels, row by row from the top left.
struct Shot {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
    const std::uint8_t* at(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
};

class XWindow {
public:
    // On the display of DISPLAY; a window named `title` directly under the root (no window
    // manager runs); isFound() is false until it exists and is mapped.
    explicit XWindow(std::string title) : _display(XOpenDisplay(nullptr), &XCloseDisplay), _title(std::move(title)) {}

    bool isFound() {
        if (_window == 0) _window = findMapped();
        return _window != 0;
    }
    unsigned long id() const { return _window; }

    std::optional<Geometry> geometry() const {
        XWindowAttributes attributes;
        if (_window == 0 || !XGetWindowAttributes(_display.get(), _window, &attributes)) return std::nullopt;
        return Geometry{attributes.x, attributes.y, attributes.width, attributes.height};
    }

    std::optional<Shot> shot() const {
        const std::optional<Geometry> size = geometry();
        if (!size) return std::nullopt;
        XImage* image = XGetImage(_display.get(), _window, 0, 0, size->width, size->height, AllPlanes, ZPixmap);
        if (!image) return std::nullopt;
        Shot shot{size->width, size->height, {}};
        shot.rgb.reserve(static_cast<std::size_t>(size->width) * size->height * 3);
        for (int y = 0; y < size->height; ++y) {
            for (int x = 0; x < size->width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                for (const unsigned long mask : {image->red_mask, image->green_mask, image->blue_mask}) {
                    shot.rgb.push_back(static_cast<std::uint8_t>((pixel & mask) / (mask & ~(mask << 1))));
                }
            }
        }
        XDestroyImage(image);
        return shot;
    }

private:
    Window findMapped() const {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!_display || !XQueryTree(_display.get(), DefaultRootWindow(_display.get()), &root, &parent, &children, &count)) return 0;
        Window found = 0;
        for (unsigned i = 0; i < count && found == 0; ++i) {
            char* name = nullptr;
            XWindowAttributes attributes;
            if (XFetchName(_display.get(), children[i], &name) && name && _title == name &&
                XGetWindowAttributes(_display.get(), children[i], &attributes) && attributes.map_state == IsViewable) {
                found = children[i];
            }
            if (name) XFree(name);
        }
        if (children) XFree(children);
        return found;
    }

    std::unique_ptr<Display, decltype(&XCloseDisplay)> _display;
    std::string _title;
    Window _window = 0;
};

}  // namespace windowtest

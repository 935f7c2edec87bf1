#include "desktop/TableViewDemo.h"

#include <new>
#include <string>

#include "engine/base/HandOut.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "resources/FontNames.h"
#include "util/Util.h"
#include "widgets/MultiColumnTableView.h"

namespace desktop {
namespace {

constexpr const char* kFont = fonts::kArial;
const engine::Size kCellSize{160, 100};
const engine::Size kViewSize{720, 900};
constexpr float kViewY = 120;
constexpr int kNumberTag = 1;
constexpr int kTileTag = 2;
// The tapped cell stands out in the accent colour, with dark digits.
struct CellLook {
    engine::Color3B tile, number;
};
constexpr CellLook kPlainCell{{70, 110, 200}, {255, 255, 255}};
constexpr CellLook kTappedCell{{255, 196, 64}, {30, 34, 48}};

// A cell: a rounded-off tile (a margin inside the cell) and its number.
engine::TableViewCell* makeCell() {
    engine::TableViewCell* cell = engine::TableViewCell::create();
    engine::LayerColor* tile = engine::LayerColor::create({255, 255, 255, 255}, kCellSize.width - 8, kCellSize.height - 8);
    tile->setPosition(4, 4);
    cell->addChild(tile, 0, kTileTag);
    engine::Label* number = engine::Label::createWithTTF("", kFont, 36);
    number->setPosition(kCellSize.width / 2, kCellSize.height / 2);
    Util::reScaleSprite(number);  // upright letters on a frame stretched unevenly
    cell->addChild(number, 1, kNumberTag);
    return cell;
}

void showLook(engine::TableViewCell* cell, const CellLook& look) {
    cell->getChildByTag(kTileTag)->setColor(look.tile);
    cell->getChildByTag(kNumberTag)->setColor(look.number);
}

}  // namespace

TableViewDemo* TableViewDemo::create() {
    return engine::handOut(new (std::nothrow) TableViewDemo(), &TableViewDemo::init);
}

TableViewDemo::~TableViewDemo() {
    // The table may outlive this dialog for a moment (autorelease): it must not call back.
    if (_table) {
        _table->setDelegate(nullptr);
        _table->setDataSource(nullptr);
    }
}

bool TableViewDemo::init() {
    if (!BaseDialog::init()) return false;
    addChild(engine::LayerColor::create({24, 28, 44, 255}));
    _status = engine::Label::createWithTTF("Drag or wheel to scroll, tap a cell (Esc closes)", kFont, 28);
    _status->setPosition(360, 1080);
    Util::reScaleSprite(_status);
    addChild(_status);
    _table = MultiColumnTableView::create(this, kViewSize);
    _table->setPosition(0, kViewY);
    _table->setDelegate(this);
    addChild(_table);
    _table->reloadData();
    return true;
}

engine::Size TableViewDemo::cellSizeForTable(engine::TableView*) { return kCellSize; }

engine::TableViewCell* TableViewDemo::tableCellAtIndex(engine::TableView* table, std::ptrdiff_t index) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = makeCell();
    static_cast<engine::Label*>(cell->getChildByTag(kNumberTag))->setString(std::to_string(index + 1));
    showLook(cell, index == _tapped ? kTappedCell : kPlainCell);
    return cell;
}

std::ptrdiff_t TableViewDemo::numberOfCellsInTableView(engine::TableView*) { return kCellCount; }

void TableViewDemo::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    // The cell tapped before may have scrolled away; a reused cell takes its look when it is shown.
    if (engine::TableViewCell* before = _tapped >= 0 ? _table->cellAtIndex(_tapped) : nullptr) showLook(before, kPlainCell);
    _tapped = cell->getIdx();
    showLook(cell, kTappedCell);
    const std::string text = "Cell " + std::to_string(cell->getIdx() + 1) + " tapped";
    engine::log("Gallery: %s", text.c_str());
    _status->setString(text);
}

}  // namespace desktop

#include "widgets/MultiColumnTableView.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/base/HandOut.h"
#include "engine/ui/TableViewDataSource.h"

MultiColumnTableView* MultiColumnTableView::create(engine::TableViewDataSource* dataSource,
                                                   const engine::Size& viewSize) {
    return create(dataSource, viewSize, nullptr);
}

MultiColumnTableView* MultiColumnTableView::create(engine::TableViewDataSource* dataSource,
                                                   const engine::Size& viewSize, engine::Node* container) {
    return engine::handOut(new (std::nothrow) MultiColumnTableView(), [&](MultiColumnTableView& table) {
        if (!table.initWithViewSize(viewSize, container)) return false;
        table.setDataSource(dataSource);
        table.__updateContentSize();
        return true;
    });
}

unsigned int MultiColumnTableView::fitting(float extent, float cell) {
    if (!(cell > 0)) return 1;
    return std::max(1u, static_cast<unsigned int>(std::min(extent / cell, 1e6f)));
}

void MultiColumnTableView::setColCount(unsigned int n) {
    colCount = std::max(1u, n);
    if (getDirection() == engine::ScrollDirection::Both) __updateContentSize();
}

engine::Size MultiColumnTableView::unscaledViewSize() const {
    const engine::Node* container = getContainer();
    return {getViewSize().width / container->getScaleX(), getViewSize().height / container->getScaleY()};
}

std::ptrdiff_t MultiColumnTableView::rowCount() {
    const auto c = static_cast<std::ptrdiff_t>(colCount);
    return (cellCount() + c - 1) / c;
}

void MultiColumnTableView::__updateContentSize() {
    const engine::Size cell = getDataSource() ? getDataSource()->cellSizeForTable(this) : engine::Size();
    const engine::Size view = unscaledViewSize();
    const bool horizontal = getDirection() == engine::ScrollDirection::Horizontal;
    if (getDirection() == engine::ScrollDirection::Vertical) colCount = fitting(view.width, cell.width);
    if (horizontal) colCount = fitting(getViewSize().height, cell.height);
    const auto rows = static_cast<float>(rowCount());
    const auto c = static_cast<float>(colCount);
    setContentSize(horizontal ? engine::Size(std::max(rows * cell.width, view.width), c * cell.height)
                              : engine::Size(std::max(c * cell.width, view.width), rows * cell.height));
    if (_oldDirection != getDirection()) {
        setContentOffset(horizontal ? engine::Vec2(0, 0) : engine::Vec2(0, minContainerOffset().y));
        _oldDirection = getDirection();
    }
}

engine::Vec2 MultiColumnTableView::minContainerOffset() {
    // Rows running down end 30 units above the container's bottom. Rows running along x keep the
    // content size as it is.
    engine::Node* container = getContainer();
    if (container && getDirection() != engine::ScrollDirection::Horizontal) {
        const engine::Size cell = getDataSource() ? getDataSource()->cellSizeForTable(this) : engine::Size();
        const float width = std::max(static_cast<float>(colCount) * cell.width, unscaledViewSize().width);
        container->setContentSize(
            engine::Size(width, static_cast<float>(rowCount()) * cell.height + kContainerExtraHeight));
    }
    return ScrollView::minContainerOffset();
}

std::ptrdiff_t MultiColumnTableView::__indexFromOffset(engine::Vec2 offset) {
    const engine::Size cell = getDataSource() ? getDataSource()->cellSizeForTable(this) : engine::Size();
    const engine::Size& content = getContainer()->getContentSize();
    const auto c = static_cast<double>(colCount);
    const auto lastColumn = static_cast<std::ptrdiff_t>(colCount) - 1;
    // Truncation towards zero, as the integer part; then kept to the grid.
    const auto part = [](double value) { return static_cast<std::ptrdiff_t>(std::clamp(value, -1e9, 1e9)); };
    const auto step = [](double along, double size) { return size > 0 ? along / size : 0.0; };
    if (getDirection() == engine::ScrollDirection::Horizontal) {
        const double w = content.height / c;
        const std::ptrdiff_t row = part(step(offset.x, cell.width));
        const std::ptrdiff_t column = std::clamp<std::ptrdiff_t>(part(step(offset.y - (w - cell.height) * 0.5, w)), 0, lastColumn);
        return static_cast<std::ptrdiff_t>(colCount) * row + column;
    }
    const double w = content.width / c;
    const std::ptrdiff_t column = std::clamp<std::ptrdiff_t>(part(step(offset.x - (w - cell.width) * 0.5, w)), 0, lastColumn);
    const std::ptrdiff_t row = part(step(offset.y, cell.height));
    return static_cast<std::ptrdiff_t>(colCount) * row + column;
}

engine::Vec2 MultiColumnTableView::__offsetFromIndex(std::ptrdiff_t index) {
    const engine::Size cell = getDataSource() ? getDataSource()->cellSizeForTable(this) : engine::Size();
    const engine::Size& content = getContainer()->getContentSize();
    const auto slot = static_cast<unsigned int>(std::max<std::ptrdiff_t>(0, index));
    const auto row = static_cast<float>(slot / colCount), column = static_cast<float>(slot % colCount);
    const auto c = static_cast<float>(colCount);
    if (getDirection() == engine::ScrollDirection::Horizontal) {
        const float w = content.height / c;
        return {row * cell.width, column * w + (w - cell.height) * 0.5f};
    }
    const float w = content.width / c;
    return {column * w + (w - cell.width) * 0.5f, row * cell.height};
}

void MultiColumnTableView::_updateCellPositions() {
    const std::ptrdiff_t n = cellCount();
    _cellsPositions.assign(static_cast<std::size_t>(n) + 1, 0);
    if (n < 1) return;
    const bool horizontal = getDirection() == engine::ScrollDirection::Horizontal;
    const auto c = static_cast<std::ptrdiff_t>(colCount);
    float running = 0;
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        _cellsPositions[static_cast<std::size_t>(i)] = running;
        if ((i + 1) % c == 0 || i == n - 1) {
            const engine::Size size = cellSizeAt(i);
            running += horizontal ? size.width : size.height;
        }
    }
    _cellsPositions[static_cast<std::size_t>(n)] = running;
}

/*
 * Computes positions and sizes for an element's children and writes them into their
 * RectTransforms. Both layouts collect the children that take part, measure the content, resize
 * the element itself if asked, then place each child from the top-left. The resize has to come
 * before placement, because alignment shares out the space left in the final size.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Quillon::Platform {

namespace {
// Column and Row read the anchor's value as row * 3 + column, so they depend on the enum's order:
// 5 is column 2, row 1.
int Column(TextAnchor a) {
    return static_cast<int>(a) % 3;
}
int Row(TextAnchor a) {
    return static_cast<int>(a) / 3;
}
} // namespace

std::vector<LayoutGroup::Child> LayoutGroup::LayoutChildren() const {
    std::vector<Child> out;
    for (GameObject* child : gameObject()->children()) {
        if (!child->activeSelf() || child->IsDestroyed()) continue;
        auto* rt = child->GetComponent<RectTransform>();
        if (!rt) continue;
        glm::vec2 size = rt->Size();
        // A disabled LayoutElement is ignored. A preferred size of 0 is used as given; only a
        // negative one keeps the child's own size.
        if (const auto* e = child->GetComponent<LayoutElement>(); e && e->enabled()) {
            if (e->ignoreLayout) continue;
            if (e->preferredWidth >= 0) size.x = e->preferredWidth;
            if (e->preferredHeight >= 0) size.y = e->preferredHeight;
        }
        out.push_back({rt, size});
    }
    return out;
}

void LayoutGroup::PlaceChild(RectTransform& child, float x, float y, const glm::vec2& size) {
    // Both anchors go to the parent's top-left, so sizeDelta is the full size and y runs negative
    // downwards. The position is that of the pivot: a 100 by 40 child at (10, 20) with a centred
    // pivot gets (60, -40).
    child.anchorMin = child.anchorMax = glm::vec2(0.0f, 1.0f);
    child.sizeDelta = size;
    child.SetAnchoredPosition({x + child.pivot.x * size.x, -(y + (1.0f - child.pivot.y) * size.y)});
}

float LayoutGroup::AlignOffset(float free, bool horizontal) const {
    // Steps 0, 1 and 2 give none, half or all of the free space: 30 free gives 0, 15 or 30.
    const int step = horizontal ? Column(childAlignment) : Row(childAlignment);
    return free * 0.5f * static_cast<float>(step);
}

void LinearLayoutGroup::Arrange() {
    auto* own = gameObject()->GetComponent<RectTransform>();
    if (!own) return;
    std::vector<Child> children = LayoutChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    // Axis 0 is x and 1 is y, so the same code lays out rows and columns.
    const int main = vertical_ ? 1 : 0, cross = 1 - main;
    const float padMainStart = vertical_ ? padding.top : padding.left;
    const float padMain = vertical_ ? padding.top + padding.bottom : padding.left + padding.right;
    const float padCrossStart = vertical_ ? padding.left : padding.top;
    const float padCross = vertical_ ? padding.left + padding.right : padding.top + padding.bottom;
    const bool expandCross = vertical_ ? childForceExpandWidth : childForceExpandHeight;
    const bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    const bool fitMain = vertical_ ? fitContentHeight : fitContentWidth;
    const bool fitCross = vertical_ ? fitContentWidth : fitContentHeight;

    float content = padMain, widest = 0.0f;
    for (const Child& c : children) {
        content += c.size[main];
        widest = std::max(widest, c.size[cross]);
    }
    // Gaps lie only between children: three of 50 with spacing 10 and padding 5 at each end make
    // 10 + 150 + 20 = 180.
    if (!children.empty()) content += spacing * static_cast<float>(children.size() - 1);

    glm::vec2 size = own->Size();
    if (fitMain) size[main] = content;
    if (fitCross) size[cross] = widest + padCross;
    if (fitMain || fitCross) own->SetSize(size);

    float free = size[main] - content;
    float extraEach = 0.0f;
    // Expansion uses up the free space, leaving none for alignment: 60 free among three children
    // adds 20 to each. Content that overflows is not shrunk.
    if (expandMain && free > 0 && !children.empty()) {
        extraEach = free / static_cast<float>(children.size());
        free = 0.0f;
    }
    const float available = size[cross] - padCross;
    float cursor = padMainStart + AlignOffset(free, !vertical_);
    for (Child& c : children) {
        glm::vec2 s = c.size;
        s[main] += extraEach;
        if (expandCross) s[cross] = available;
        const float crossAt = padCrossStart + AlignOffset(available - s[cross], vertical_);
        glm::vec2 at;
        at[main] = cursor;
        at[cross] = crossAt;
        PlaceChild(*c.rect, at.x, at.y, s);
        cursor += s[main] + spacing;
    }
}

void GridLayoutGroup::Arrange() {
    auto* own = gameObject()->GetComponent<RectTransform>();
    if (!own) return;
    const std::vector<Child> children = LayoutChildren();
    glm::vec2 size = own->Size();
    const float availableW = size.x - padding.left - padding.right;
    int columns = constraintCount;
    // A row has one gap fewer than cells, so one spacing is added to the width: 320 with cells of
    // 100 and spacing 10 gives 330 / 110 = 3. The tiny addition keeps an exact fit from rounding
    // down.
    if (columns <= 0)
        columns = std::max(
            1, static_cast<int>(std::floor((availableW + spacing.x) / (cellSize.x + spacing.x) + 1e-4f)));
    const int n = static_cast<int>(children.size());
    // With fewer children than columns, the block is only as wide as its cells, so alignment moves
    // the visible cells.
    const int usedColumns = std::min(columns, std::max(n, 1));
    // Rounds up: 7 children in 3 columns take 3 rows.
    const int rows = n == 0 ? 0 : (n + columns - 1) / columns;
    const float blockW = usedColumns * cellSize.x + std::max(0, usedColumns - 1) * spacing.x;
    const float blockH = rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    if (fitContentWidth) size.x = blockW + padding.left + padding.right;
    if (fitContentHeight) size.y = blockH + padding.top + padding.bottom;
    if (fitContentWidth || fitContentHeight) own->SetSize(size);
    const float x0 = padding.left + AlignOffset(size.x - padding.left - padding.right - blockW, true);
    const float y0 = padding.top + AlignOffset(size.y - padding.top - padding.bottom - blockH, false);
    // Fills row by row; a short last row starts at the block's left edge. Every child gets
    // cellSize, whatever size it asked for.
    for (int i = 0; i < n; ++i) {
        const int col = i % columns, row = i / columns;
        PlaceChild(*children[i].rect, x0 + col * (cellSize.x + spacing.x),
                   y0 + row * (cellSize.y + spacing.y), cellSize);
    }
}

} // namespace Quillon::Platform

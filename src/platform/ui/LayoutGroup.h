#pragma once
// Arranges the active children of an element: in a column, in a row, or in a grid of equal
// cells, with padding, spacing and alignment; optionally grows the element to its content
// (scroll lists). A child with a LayoutElement can ask for its own size or stay out.
#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

#include <glm/glm.hpp>
#include <vector>

namespace Quillon::Platform {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1.0f; // < 0: the element's own width
    float preferredHeight = -1.0f;
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // Grow (or shrink) this element to hold its content along the layout's axes.
    bool fitContentWidth = false;
    bool fitContentHeight = false;

    // Arranges the children now.
    virtual void Arrange() = 0;

protected:
    struct Child {
        RectTransform* rect;
        glm::vec2 size;
    };
    std::vector<Child> LayoutChildren() const;
    // Puts a child's top-left corner at (x, y) measured right and down from this element's
    // top-left, with the given size.
    static void PlaceChild(RectTransform& child, float x, float y, const glm::vec2& size);
    float AlignOffset(float free, bool horizontal) const;
};

// A column (vertical) or a row (horizontal).
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;
    void Arrange() override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class GridLayoutGroup : public LayoutGroup {
public:
    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f};
    int constraintCount = 0; // fixed number of columns; 0: as many as fit
    void Arrange() override;
};

} // namespace Quillon::Platform

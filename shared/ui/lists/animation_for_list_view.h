#pragma once

#include "shared/ui/lists/slide_in_item.h"

// A menu tile that slides in from the right across the full screen width, 500 ms with a stagger
// of 100 ms per position, ease-out, without fading.
class AnimationForListView : public SlideInItem
{
    Q_OBJECT

public:
    AnimationForListView(int position, QWidget *item, QWidget *parent = nullptr);

    int position() const { return m_position; }

protected:
    QPoint startOffset() const override;

private:
    int m_position;
};

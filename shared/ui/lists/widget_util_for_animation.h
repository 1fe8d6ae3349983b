#pragma once

#include <QList>
#include <QMargins>

#include <optional>

class QWidget;

enum class ListPhysics { alwaysScrollable, neverScrollable };

struct ListViewWithSlideOptions
{
    std::optional<QMargins> padding;
    // Always scrollable when none.
    std::optional<ListPhysics> physics;
};

class WidgetUtilForAnimation
{
public:
    // Each child fades in and slides up 50 over 400 ms when the list first appears, one after
    // another; every child is followed by a gap 10 high.
    static QWidget *listViewWithSlide(const QList<QWidget *> &children,
                                      ListViewWithSlideOptions options = {});
    static constexpr int staggerMs = 50;
};

#pragma once

#include <Qt>

// The direction of a two-colour gradient, as two alignment points of the painted box.
struct GradientFlow
{
    Qt::Alignment begin;
    Qt::Alignment end;

    static GradientFlow topToBottom()
    {
        return {Qt::AlignTop | Qt::AlignHCenter, Qt::AlignBottom | Qt::AlignHCenter};
    }
    static GradientFlow leftToRight()
    {
        return {Qt::AlignVCenter | Qt::AlignLeft, Qt::AlignVCenter | Qt::AlignRight};
    }
};

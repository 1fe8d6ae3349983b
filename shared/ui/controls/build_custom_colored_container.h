#pragma once

#include "shared/ui/controls/custom_colored_container.h"

// A coloured card with a code as small title, then a name and a description, each shown only
// when not empty; black texts on a light colour, white otherwise.
class BuildCustomColoredContainer : public CustomColoredContainer
{
    Q_OBJECT

public:
    BuildCustomColoredContainer(QString code,
                                QString displayName,
                                QString description,
                                double size,
                                QColor baseColor,
                                QWidget *parent = nullptr);

    QColor textColor() const { return m_textColor; }

private:
    QColor m_textColor;
};

/*
 * Lists the text styles that WidgetUtilForText::styleFor resolves against the theme; toString
 * depends on the order of the enumerators.
 */
#pragma once

#include <QString>

enum class TextTemplate {
    bigTextError,
    bigTextPrimary,
    bold,
    boldError,
    boldPrimary,
    caption,
    error,
    hugeTextError,
    mediumTextError,
    small,
    smallBold,
    smallBoldError,
    smallBoldPrimary,
    smallBoldSuccess,
    standart,
    title,
    topTitle,
    topTitleDesc,
};

QString toString(TextTemplate value); // "TextTemplate.title"

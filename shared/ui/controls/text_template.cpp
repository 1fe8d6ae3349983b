/*
 * Turns a TextTemplate into its qualified name by using the enumerator's number as an index into a
 * table of names.
 */
#include "shared/ui/controls/text_template.h"

QString toString(TextTemplate value)
{
    // The order must match the enum exactly: title is number 15 and names[15] is "title". An
    // enumerator inserted in one place only would shift the names after it, and one added at the
    // end of the enum alone would read past the table.
    static const char *const names[] = {"bigTextError",
                                        "bigTextPrimary",
                                        "bold",
                                        "boldError",
                                        "boldPrimary",
                                        "caption",
                                        "error",
                                        "hugeTextError",
                                        "mediumTextError",
                                        "small",
                                        "smallBold",
                                        "smallBoldError",
                                        "smallBoldPrimary",
                                        "smallBoldSuccess",
                                        "standart",
                                        "title",
                                        "topTitle",
                                        "topTitleDesc"};
    return QStringLiteral("TextTemplate.") + QLatin1String(names[int(value)]);
}

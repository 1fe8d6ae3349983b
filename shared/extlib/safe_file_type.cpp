#include "shared/extlib/safe_file_type.h"

const QStringList &SafeFileType::fileTypes()
{
    // "xlsx" stands twice in the list the server side knows; kept as it is.
    static const QStringList types{QStringLiteral("docx"),
                                   QStringLiteral("doc"),
                                   QStringLiteral("png"),
                                   QStringLiteral("rar"),
                                   QStringLiteral("zip"),
                                   QStringLiteral("jpg"),
                                   QStringLiteral("jpeg"),
                                   QStringLiteral("svg"),
                                   QStringLiteral("ppt"),
                                   QStringLiteral("xlsx"),
                                   QStringLiteral("pdf"),
                                   QStringLiteral("xls"),
                                   QStringLiteral("xlsx"),
                                   QStringLiteral("txt")};
    return types;
}

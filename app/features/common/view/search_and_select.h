#pragma once

#include "shared/base/my_json.h"

#include <QString>

#include <optional>

class CubitForLojistikFisiEdit;
class ObjectSelectionListPage;

struct AmbarSelectionOptions
{
    QString backPageName = QStringLiteral("cari");
    std::optional<int> forcedMenuIndex;
    JsonMap params;
    // None: the holder decides by the document's type.
    std::optional<bool> toNereden;
};

struct CariSelectionOptions
{
    QString backPageName = QStringLiteral("cari");
    // "tasiyici": a carrier instead of the customer.
    QString secimYapilan;
};

// The warehouse and the customer (or carrier) pick pages of the document flows.
class SearchAndSelect
{
public:
    static ObjectSelectionListPage *ambarSelectionPage(CubitForLojistikFisiEdit *holder,
                                                       AmbarSelectionOptions options = {});
    static ObjectSelectionListPage *cariSelectionPage(CubitForLojistikFisiEdit *holder,
                                                      CariSelectionOptions options = {});
};

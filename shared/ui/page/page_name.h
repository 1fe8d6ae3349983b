#pragma once

#include <QString>

// Pages that have a bottom bar of their own.
enum class PageName { selectPeriodAndWareHouse };

QString toString(PageName name); // "PageName.selectPeriodAndWareHouse"

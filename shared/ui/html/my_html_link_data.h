#pragma once

#include <QString>

// A server link of the form action "://" param1 "/" param2.
struct MyHtmlLinkData
{
    QString action;
    QString param1;
    QString param2;

    bool operator==(const MyHtmlLinkData &) const = default;
};

#pragma once

#include <QString>

// What sets one record list apart from the others: its route, the server list it reads, its
// titles, whether it sends the open-orders filter and whether its cards show the picking data.
struct ListeRow
{
    QString route;
    QString listKey;
    QString aramaBaslik;
    QString islemBaslik;
    // "filter_template" "acik_siparisler" and "template" "lupradin" on every list request.
    bool extraFields = true;
    // Cards with the line counts and the collector.
    bool fullRow = false;

    static const ListeRow toplama;
    static const ListeRow dogrulama;
    static const ListeRow satisSiparis;
    static const ListeRow satisIrsaliye;
    static const ListeRow satisFatura;
};

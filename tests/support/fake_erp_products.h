#pragma once

#include "tests/support/fake_erp_server.h"

#include <QString>

#include <vector>

// Product 7's master data and the shelf places of warehouse 4, as the product editors, the
// shelf pages and the warehouse and customer pick pages read and write them. Reads of product 7
// go to "Oku/Urun/7", writes to "Oku/urun/7" (the server's own letter case); both answer by
// their "template". Saves change what the next read gives.
class FakeErpProducts
{
public:
    explicit FakeErpProducts(FakeErpServer &server);

    struct Unit
    {
        qint64 reference;
        QString code;
        double paket;
        double gonderi;
        QString barcodes[3];
    };
    struct Place
    {
        qint64 reference;
        QString code;
        qint64 ambar;
    };

    static constexpr qint64 urunRef = 7;
    static constexpr qint64 ambarRef = 4;

    // Unit 1 "ADET" (package 0, shipping 2.5) and unit 2 "KOLI" (package 3, shipping 0).
    std::vector<Unit> units;
    // Every shelf place of the warehouses; the search lists those of "filter_ambar".
    std::vector<Place> places;
    // The places product 7 has, in the server's order, and its default place (0: none).
    std::vector<qint64> productPlaces{3, 9, 5};
    qint64 defaultPlace = 9;

    static boost::json::object product();
    boost::json::array unitRows() const;

private:
    FakeErpAnswer readProduct(const FakeErpRequest &request);
    FakeErpAnswer writeProduct(const FakeErpRequest &request);
    FakeErpAnswer shelfPlaces(const FakeErpRequest &request) const;
    const Place *place(qint64 reference) const;

    FakeErpServer &m_server;
};

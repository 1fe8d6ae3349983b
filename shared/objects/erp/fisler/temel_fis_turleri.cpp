/*
 * Ties document kinds to their fixed texts and sorts them into sales and purchase groups. kindInfo
 * holds both texts of a kind in one switch, and the two string functions each pick one of them.
 * Nothing here keeps state, so the functions may be called in any order.
 */
#include "temel_fis_turleri.h"

namespace {

// Both pointers refer to string literals, which live as long as the program, so copies stay valid.
struct KindInfo
{
    const char *member;
    const char *typeString;
};

KindInfo kindInfo(TemelFisTurleri kind)
{
    // There is no default case, so a compiler can warn when a new enumerator has no texts.
    switch (kind) {
    case TemelFisTurleri::satisSiparisi:
        return {"satisSiparisi", "siparis_satis"};
    case TemelFisTurleri::satisIrsaliyesi:
        return {"satisIrsaliyesi", "irsaliye_satis"};
    case TemelFisTurleri::satisFaturasi:
        return {"satisFaturasi", "fatura_satis"};
    case TemelFisTurleri::satisTeklifi:
        return {"satisTeklifi", "satis_teklifi"};
    case TemelFisTurleri::satisSiparisKontrol:
        return {"satisSiparisKontrol", "siparis_dogrulama"};
    case TemelFisTurleri::toplamaFisi:
        return {"toplamaFisi", "kavrento_toplama_fisi"};
    case TemelFisTurleri::satinalmaSiparisi:
        // Several kinds share "?", so a type string cannot always be turned back into its kind.
        return {"satinalmaSiparisi", "?"};
    case TemelFisTurleri::satinalmaIrsaliyesi:
        return {"satinalmaIrsaliyesi", "irsaliye_satinalma"};
    case TemelFisTurleri::satinalmaFaturasi:
        return {"satinalmaFaturasi", "satinalma_faturasi"};
    case TemelFisTurleri::satinalmaTeklifi:
        return {"satinalmaTeklifi", "?"};
    case TemelFisTurleri::ambarTransferi:
        return {"ambarTransferi", "ambar_transferi"};
    case TemelFisTurleri::ambarSevkiyati:
        return {"ambarSevkiyati", "ambar_sevkiyati"};
    case TemelFisTurleri::talepFisi:
        return {"talepFisi", "talep"};
    case TemelFisTurleri::sayim:
        return {"sayim", "sayim"};
    case TemelFisTurleri::bilinmiyor:
        break;
    }
    // Also catches a value cast from outside the enumerators.
    return {"bilinmiyor", "?"};
}

} // namespace

QString temelFisTuruTypeString(TemelFisTurleri kind)
{
    return QString::fromLatin1(kindInfo(kind).typeString);
}

QString temelFisTuruName(TemelFisTurleri kind)
{
    return QStringLiteral("TemelFisTurleri.") + QString::fromLatin1(kindInfo(kind).member);
}

// toplamaFisi does not count as a sale, while satisSiparisKontrol does.
bool isSatisTuru(TemelFisTurleri kind)
{
    switch (kind) {
    case TemelFisTurleri::satisSiparisi:
    case TemelFisTurleri::satisIrsaliyesi:
    case TemelFisTurleri::satisFaturasi:
    case TemelFisTurleri::satisTeklifi:
    case TemelFisTurleri::satisSiparisKontrol:
        return true;
    default:
        return false;
    }
}

// Transfers, requests and counts are false both here and in isSatisTuru.
bool isSatinalmaTuru(TemelFisTurleri kind)
{
    switch (kind) {
    case TemelFisTurleri::satinalmaSiparisi:
    case TemelFisTurleri::satinalmaIrsaliyesi:
    case TemelFisTurleri::satinalmaFaturasi:
    case TemelFisTurleri::satinalmaTeklifi:
        return true;
    default:
        return false;
    }
}

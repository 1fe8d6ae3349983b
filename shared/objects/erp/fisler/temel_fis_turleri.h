#pragma once

#include <QString>

// The document kinds. A kind travels only as its type string, never by position.
enum class TemelFisTurleri {
    satisSiparisi,
    satisIrsaliyesi,
    satisFaturasi,
    satisTeklifi,
    satisSiparisKontrol,
    toplamaFisi,
    satinalmaSiparisi,
    satinalmaIrsaliyesi,
    satinalmaFaturasi,
    satinalmaTeklifi,
    ambarTransferi,
    ambarSevkiyati,
    talepFisi,
    sayim,
    bilinmiyor,
};

// The server's type string ("irsaliye_satis", ...; "?" for kinds without one).
QString temelFisTuruTypeString(TemelFisTurleri kind);
// "TemelFisTurleri.satisIrsaliyesi".
QString temelFisTuruName(TemelFisTurleri kind);
bool isSatisTuru(TemelFisTurleri kind);
bool isSatinalmaTuru(TemelFisTurleri kind);

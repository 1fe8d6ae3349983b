#pragma once

#include "app/features/satin_alma/sayfa_satin_alma_irsaliye.h"

// The screen of the goods receipt's route.
class SayfaSatinAlmaSiparisTopla : public SayfaSatinAlmaIrsaliye
{
    Q_OBJECT

public:
    explicit SayfaSatinAlmaSiparisTopla(const MyRouteSettings &settings, QWidget *parent = nullptr);
};

#pragma once

#include "app/features/satin_alma/sayfa_satin_alma_irsaliye.h"

// The screen of the purchase invoice's route.
class SayfaSatinAlmaFaturasi : public SayfaSatinAlmaIrsaliye
{
    Q_OBJECT

public:
    explicit SayfaSatinAlmaFaturasi(const MyRouteSettings &settings, QWidget *parent = nullptr);
};

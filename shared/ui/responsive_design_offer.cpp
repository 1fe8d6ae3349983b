#include "shared/ui/responsive_design_offer.h"

#include "shared/extensions/context_util.h"

ResponsiveDesignOffer::ResponsiveDesignOffer(const QPointer<QWidget> &context)
{
    classify(ContextUtil::screenHeight(context));
}

ResponsiveDesignOffer ResponsiveDesignOffer::forHeight(double height)
{
    ResponsiveDesignOffer offer;
    offer.classify(height);
    return offer;
}

void ResponsiveDesignOffer::classify(double height)
{
    pageHeight = height;
    // Comparisons are written so that a height that is not a number ends in the last class.
    if (height < 400) {
        iconSize = 20;
        fontSize = 9;
    } else if (height < 500) {
        iconSize = 25;
        fontSize = 10;
    } else if (height < 600) {
        iconSize = 30;
        fontSize = 11;
    } else if (height < 800) {
        iconSize = 35;
        fontSize = 12;
    } else {
        iconSize = 40;
        fontSize = 12;
    }
}

#pragma once

#include "app/features/common/view/flow_bottom_bar.h"
#include "shared/objects/base/gradient_flow.h"
#include "shared/ui/feedback/custom_alert_dialog.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Ambar;
class CubitForLojistikFisiEdit;
class QWidget;

struct ObjectSelectionWidgetOptions
{
    std::optional<QColor> baseColor;
    QString displayName;
    std::optional<GradientFlow> gradientFlow;
};

// The frame pieces of the document flows: the bottom bar, the back question, the loading and
// error pages and the chosen-object card.
class CustomPageUtil
{
public:
    // The bar's entries: the flow's bottom menu, else one per page name (its caption when there
    // is one, its icon when there is one, else the warning icon).
    static QList<FlowBottomBar::Entry> bottomEntries(CubitForLojistikFisiEdit &holder);
    // The bar, or none: fewer than two entries give no bar; with no entries at all the error
    // "Menü seçimi yanlış. Sistem yöneticisine haber veriniz." is shown (on every build). An index
    // beyond the last entry marks the last one; the holder's index is not changed.
    static FlowBottomBar *getBottomNavBarFromLojistikFisCubit(QWidget *context,
                                                              CubitForLojistikFisiEdit *holder);
    // "Yapılan Değişiklikler Kaybolacak!": "İptal" closes without a result; "Tamam" runs
    // `callonOkey`, then closes with false, which the page frame takes as "leave".
    static CustomAlertDialog::Params customAlertForBack(QWidget *context,
                                                        std::function<void()> callonOkey = {});
    // "Bilgiler Yükleniyor" with a progress indicator; `onInit` runs once when first shown. The
    // back key closes the route at once.
    static QWidget *loadingPage(QWidget *context,
                                std::function<void()> onInit,
                                std::function<void()> onBack);
    // The children in a vertically centred column; the back key closes the route at once.
    static QWidget *errorPage(std::function<void()> onBack, const QList<QWidget *> &children);
    // A reference above 0: the coloured card of the chosen object; otherwise the button to
    // choose one.
    static QWidget *objectSelectionWidget(QWidget *context,
                                          const QString &label,
                                          std::function<void()> onTap,
                                          qint64 reference,
                                          const QString &code,
                                          const QString &description,
                                          ObjectSelectionWidgetOptions options = {});
    // The "Ambar Seçimi" card of a warehouse.
    static QWidget *ambarSelectionWidget(QWidget *context,
                                         const Ambar &ambar,
                                         std::function<void()> onTap);

    static constexpr auto menuError = "Menü seçimi yanlış. Sistem yöneticisine haber veriniz.";
    static constexpr auto backTitle = "Yapılan Değişiklikler Kaybolacak!";
    static constexpr auto backMessage = "Geriye gitmek istiyor musunuz?";
};

/*
 * Builds a fixed notice of three texts that slide in as a list, and sets it in a framed page under
 * the same heading.
 */
#include "app/features/sys/sayfa_yetki_hatasi.h"

#include "app/features/sys/session_widgets.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/lists/widget_util_for_animation.h"
#include "shared/ui/page/custom_page.h"

namespace {

// The authorisation-error body.
class AppPreferencesView
{
public:
    static QWidget *build(QWidget *screen)
    {
        // Binds the screen once, so that each text below is created against the same widget and
        // differs only in wording and look.
        const auto text = [screen](const QString &value, TextTemplate look) {
            return WidgetUtilForText::text(screen, value, {.textTemplate = look});
        };
        return WidgetUtilForAnimation::listViewWithSlide(
                {SessionWidgets::fixedSpace(20),
                 text(QStringLiteral("YETKİ HATASI"), TextTemplate::bigTextError),
                 text(QStringLiteral("Bu sayfaya erişiminiz kısıtlanmıştır."), TextTemplate::bold),
                 text(QStringLiteral("Lütfen sistem yöneticisi ile irtibata geçiniz."),
                      TextTemplate::boldPrimary)},
                {.padding = QMargins(10, 10, 10, 10)});
    }
};

} // namespace

SayfaYetkiHatasi::SayfaYetkiHatasi(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SayfaYetkiHatasi"));
    // The body is an argument, so it is complete before framePage() runs; at that time m_page is
    // still null.
    m_page = SessionWidgets::framePage(
            this, QStringLiteral("YETKİ HATASI"), AppPreferencesView::build(this));
}

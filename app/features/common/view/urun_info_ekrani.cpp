/*
 * Shows a column of buttons that open the product editors the user has rights for. The constructor
 * fills the column and each show event fills it again, so rights that changed while the widget was
 * hidden take effect when it returns. A tap builds the editor page at that moment and hands it to
 * a navigator, either through push() or, for the shelf page, through the keyboard listener's own
 * route. All pages work on the one shared product held in the options.
 */
#include "app/features/common/view/urun_info_ekrani.h"

#include "app/features/common/view/raf_bilgisi_guncelle_page.h"
#include "app/features/common/view/urun_agirlik_guncelle_page.h"
#include "app/features/common/view/urun_barkod_guncelle_page.h"
#include "app/features/common/view/urun_editor_parts.h"
#include "app/features/common/view/urun_resmi_guncelle_page.h"
#include "shared/application/kavrento_application.h"
#include "shared/ui/page/my_navigator.h"
#include "shared/ui/scanner/raw_keyboard_listener_for_app.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {

constexpr int kGap = 10;

} // namespace

UrunInfoEkrani::UrunInfoEkrani(Options options, QWidget *parent)
    : QWidget(parent)
    , m_options(std::move(options))
    , m_column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("urunInfoEkrani"));
    // The tap handlers dereference the product without a check, so a missing one is replaced by an
    // empty product before the first redraw.
    if (!m_options.urun)
        m_options.urun = std::make_shared<Urun>();
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    redraw();
}

void UrunInfoEkrani::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    redraw();
}

// If no navigator is found above this widget, nothing has taken the page over, so it is deleted
// here.
void UrunInfoEkrani::push(QWidget *page)
{
    if (MyNavigator *navigator = MyNavigator::of(this))
        navigator->pushPage(page);
    else
        delete page;
}

void UrunInfoEkrani::redraw()
{
    // takeAt() gives up the layout item, which must be deleted by hand; gaps are items without a
    // widget. The old buttons go through deleteLater(), so they stay children of this widget until
    // the event loop runs.
    while (QLayoutItem *item = m_column->takeAt(0)) {
        if (QWidget *w = item->widget())
            w->deleteLater();
        delete item;
    }
    const MyAppPermissionManager &rights = KavrentoApplication::getApp().permissionManager;
    QPointer<UrunInfoEkrani> self(this);
    const auto urun = m_options.urun;
    const auto baseUnit = [urun] {
        return urun->baseUnit ? urun->baseUnit : std::make_shared<UrunBirimi>();
    };
    struct Entry
    {
        const char *right;
        const char *caption;
        const char *icon;
        std::function<void()> onTap;
    };
    const Entry entries[] = {
            {"stok.raf",
             "Raf Bilgisi Güncelle",
             "warehouse",
             [self, urun] {
                 if (!self)
                     return;
                 auto *page = new RafBilgisiGuncellePage({.urun = urun,
                                                          .filterAmbar = self->m_options.ambarRef,
                                                          .asPage = true,
                                                          .noScroll = false});
                 // The close callback comes before the open callback here. Both have the same
                 // type, so swapping them would still compile.
                 if (!RawKeyboardListenerForApp::pushNewPage(self,
                                                             self->m_options.onRafPageClose,
                                                             self->m_options.onRafPageOpen,
                                                             page))
                     delete page;
             }},
            {"stok.barkod",
             "Ürün Barkod Güncelle",
             "table",
             [self, urun, baseUnit] {
                 if (self)
                     self->push(new UrunBarkodGuncellePage(urun, baseUnit(), true));
             }},
            {"stok.resim",
             "Ürün Resmi Güncelle",
             "camera",
             [self, urun] {
                 if (self)
                     self->push(new UrunResmiGuncellePage(urun, true));
             }},
            {"stok.agirlik",
             "Ağırlık Bilgisi Güncelle",
             "dumbbell",
             [self, urun, baseUnit] {
                 if (self)
                     self->push(new UrunAgirlikGuncellePage(urun, baseUnit(), true));
             }},
    };
    // The bounds 4 and 3 are tied to the table above and must change with it. With the right
    // stok.resim alone, two gaps come before the button and one after it: 20 pixels above, 10
    // below.
    for (int i = 0; i < 4; ++i) {
        const Entry &entry = entries[i];
        if (rights.hasPermission(QString::fromUtf8(entry.right))) {
            QWidget *button = UrunEditorParts::bigButton(this,
                                                         QString::fromUtf8(entry.caption),
                                                         QString::fromUtf8(entry.icon),
                                                         entry.onTap);
            // Marks the button with its right, so that it can be found without relying on its
            // caption.
            button->setProperty("right", entry.right);
            m_column->addWidget(button);
        }
        // The gap stands whether its button does or not.
        if (i < 3)
            m_column->addSpacing(kGap);
    }
}

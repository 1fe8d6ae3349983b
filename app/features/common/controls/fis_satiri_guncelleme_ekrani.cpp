#include "app/features/common/controls/fis_satiri_guncelleme_ekrani.h"

#include "app/core/kavrento_lupradin.h"
#include "app/features/common/pages/satir_ozellik_secim_sayfasi.h"
#include "app/features/common/view/raf_bilgisi_guncelle_page.h"
#include "app/features/common/view/urun_agirlik_guncelle_page.h"
#include "app/features/common/view/urun_barkod_guncelle_page.h"
#include "app/features/common/view/urun_editor_parts.h"
#include "app/features/common/view/urun_resmi_guncelle_page.h"
#include "app/lupradin_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/my_clock.h"
#include "shared/base/util_for_map.h"
#include "shared/base/util_for_math.h"
#include "shared/base/util_for_string.h"
#include "shared/extensions/double_formatting.h"
#include "shared/objects/base/my_select_option.h"
#include "shared/objects/erp/temel_fis_satir_karsilama.h"
#include "shared/ui/controls/edit_increment_widget.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/feedback/widget_util_for_progress.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "shared/ui/html/my_html_render_widget.h"
#include "shared/ui/kit_icons.h"
#include "shared/ui/lists/listable_item_selection.h"
#include "shared/ui/scanner/focus_node_for_raw_keyboard_listener.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "shared/ui/scanner/raw_keyboard_listener_for_app.h"
#include "shared/ui/tap_filter.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QWidget *label(QWidget *context, const QString &value, TextTemplate style)
{
    return WidgetUtilForText::text(context, value, {.textTemplate = style});
}

// The HTML view of a product: the body is read when the load runs.
QCoro::Task<QString> loadUrunHtml(qint64 urunRef, JsonMap body)
{
    const JsonMap value = co_await KavrentoLupradin::readAsMap(
            QStringLiteral("urun"), urunRef, false, body, QStringLiteral("lupradin"));
    co_return UtilForMap::getAsString(value, "html", QString());
}

bool refAtLeastOne(const std::shared_ptr<StokYeri> &place)
{
    return place && place->reference >= 1;
}

} // namespace

FisSatiriGuncellemeEkrani::FisSatiriGuncellemeEkrani(Params params, QWidget *parent)
    : QWidget(parent)
    , m_params(std::move(params))
{
    setObjectName(QStringLiteral("fisSatiriGuncellemeEkrani"));
    if (!m_params.satir)
        m_params.satir = std::make_shared<FisSatiri>();
    if (!m_params.fis)
        m_params.fis = std::make_shared<TemelLojistikFisi>();
    m_header = m_params.header;

    m_outer = new QVBoxLayout(this);
    m_outer->setContentsMargins(0, 0, 0, 0);

    QPointer<FisSatiriGuncellemeEkrani> self(this);
    m_miktarField = new QLineEdit;
    m_miktarField->setObjectName(QStringLiteral("miktarField"));
    m_miktarField->setPlaceholderText(QStringLiteral("Miktar"));
    m_miktarField->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_miktarField->setMinimumHeight(44);
    m_miktarField->setStyleSheet(QStringLiteral(
            "QLineEdit { border: 1px solid #8A8F99; border-radius: 12px; padding: 0 10px;"
            " font-size: 17px; font-weight: 600; }"));
    new FocusNodeForRawKeyboardListener(m_miktarField);
    connect(m_miktarField, &QLineEdit::returnPressed, this, [self] {
        if (self && self->m_params.onEditDone)
            self->m_params.onEditDone();
    });
    m_aciklamaField = new QLineEdit;
    m_aciklamaField->setObjectName(QStringLiteral("aciklamaField"));
    m_aciklamaField->setPlaceholderText(text("Satır Açıklaması"));
    m_aciklamaField->setFrame(false);
    m_aciklamaField->setMinimumHeight(40);
    new FocusNodeForRawKeyboardListener(m_aciklamaField);
    connect(m_aciklamaField, &QLineEdit::textChanged, this, [self](const QString &value) {
        if (self && !self->m_writingMiktar)
            self->m_params.satir->aciklama = value;
    });

    // Start.
    m_lotSearchResult.setAsDisabled();
    m_writingMiktar = true;
    m_aciklamaField->setText(m_params.satir->aciklama);
    m_miktarField->setText(UtilForMath::asCleanString(m_params.satir->miktar));
    m_writingMiktar = false;
    AppErrorHandler::detach(aktifUrunuYukle(), QStringLiteral("line editor product"));
    m_editMode = m_params.editMode;
    connect(m_miktarField, &QLineEdit::textChanged, this, [self](const QString &value) {
        if (self && !self->m_writingMiktar)
            self->onMiktarEditFieldChange(value);
    });
    if (m_params.fis->getDefaultStokyeriRef() > 0)
        m_params.satir->setRafYeri(m_params.fis->getDefaultStokyeriRef(),
                                   m_params.fis->getDefaultStokyeriCode());

    m_lotReader = new MyBarcodeReader({
            .hintText = text("Ürün Lot Numarası"),
            .showCameraButton = false,
            .autoFocus = false,
            .clearOnSubmit = true,
            .autoSubmitDelay = 0,
            .refreshOnCallback = true,
            .useRawKeyboard = false,
            .onSubmit =
                    [self](const QString &, MyBarcodeReader *) {
                        if (self)
                            AppErrorHandler::detach(self->searchLots(),
                                                    QStringLiteral("line editor lots"));
                    },
            .onClear =
                    [self](MyBarcodeReader *) {
                        if (!self)
                            return;
                        self->m_lotSearchResult.setAsDisabled();
                        self->rebuild();
                    },
    });
    m_lotReader->setObjectName(QStringLiteral("lotReader"));
    rebuild();
}

FisSatiriGuncellemeEkrani::~FisSatiriGuncellemeEkrani() = default;

void FisSatiriGuncellemeEkrani::setParams(Params params)
{
    if (!params.satir)
        params.satir = std::make_shared<FisSatiri>();
    if (!params.fis)
        params.fis = std::make_shared<TemelLojistikFisi>();
    if (m_header && m_header != params.header)
        m_header->deleteLater();
    m_header = params.header;
    m_params = std::move(params);
    completeUnitCodes();
    // The line's quantity may have changed elsewhere (a scan of the same product, another
    // line): the big field shows what the line holds, unless the user is typing in it.
    if (!m_miktarField->hasFocus())
        showMiktar();
    rebuild();
}

void FisSatiriGuncellemeEkrani::showMiktar()
{
    const double miktar = m_params.satir->miktar;
    const QString shown = m_miktarField->text();
    if (shown.isEmpty() ? UtilForMath::isEqual(miktar, 0)
                        : UtilForMath::isEqual(UtilForString::getAsDouble(shown, 0), miktar))
        return;
    m_writingMiktar = true;
    m_miktarField->setText(UtilForMath::asCleanString(miktar));
    m_writingMiktar = false;
}

void FisSatiriGuncellemeEkrani::completeUnitCodes()
{
    // A reading made from its order line may know its units by reference alone.
    if (!m_aktifUrun)
        return;
    const auto complete = [this](const std::shared_ptr<UrunBirimi> &unit) {
        if (!unit || unit->reference <= 0 || !unit->code.isEmpty())
            return;
        if (m_aktifUrun->baseUnit && m_aktifUrun->baseUnit->reference == unit->reference)
            unit->code = m_aktifUrun->baseUnit->code;
        if (m_aktifUrun->units) {
            for (const auto &known : std::as_const(*m_aktifUrun->units)) {
                if (unit->code.isEmpty() && known && known->reference == unit->reference)
                    unit->code = known->code;
            }
        }
    };
    complete(m_params.satir->birim);
    complete(m_params.satir->bazBirim);
}

qint64 FisSatiriGuncellemeEkrani::siparisSatirRef() const
{
    return m_params.siparisSatiri ? m_params.siparisSatiri->reference : 0;
}

QCoro::Task<> FisSatiriGuncellemeEkrani::aktifUrunuYukle()
{
    const qint64 urunRef = m_params.satir->getUrunRef();
    if (urunRef < 1) {
        m_aktifUrun.reset();
        co_return;
    }
    QPointer<FisSatiriGuncellemeEkrani> self(this);
    const JsonMap map = co_await KavrentoLupradin::readAsMap(QStringLiteral("Urun"), urunRef, true);
    if (!self)
        co_return;
    auto urun = std::make_shared<Urun>();
    urun->loadFromMap(map);
    m_aktifUrun = std::move(urun);
    completeUnitCodes();
    rebuild();
}

void FisSatiriGuncellemeEkrani::startProductRecheck()
{
    const qint64 urunRef = m_params.satir->getUrunRef();
    if (urunRef <= 0 || !m_aktifUrun || m_aktifUrun->reference <= 0
        || m_aktifUrun->reference == urunRef)
        return;
    QPointer<FisSatiriGuncellemeEkrani> self(this);
    MyClock::after(1000, this, [self] {
        if (!self || !self->m_aktifUrun
            || self->m_aktifUrun->reference == self->m_params.satir->getUrunRef())
            return;
        self->m_aktifUrun.reset();
        AppErrorHandler::detach(self->aktifUrunuYukle(), QStringLiteral("line editor product"));
    });
}

void FisSatiriGuncellemeEkrani::parkKeptWidgets()
{
    for (QWidget *kept : std::initializer_list<QWidget *>{
                 m_miktarField, m_aciklamaField, m_lotReader, m_urunHtml, m_header}) {
        if (kept && kept->parentWidget() != this) {
            kept->hide();
            kept->setParent(this);
        }
    }
}

void FisSatiriGuncellemeEkrani::rebuild()
{
    startProductRecheck();
    // A redraw while the user types keeps the field's focus and cursor.
    QWidget *focused = QApplication::focusWidget();
    const bool keepFocus
            = focused
              && (focused == m_miktarField || focused == m_aciklamaField || isAncestorOf(focused));
    parkKeptWidgets();

    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("lineEditorBody"));
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(6, 6, 6, 10);
    column->setSpacing(8);
    if (m_header)
        column->addWidget(m_header);
    if (m_params.satir->getUrunRef() > 0 && m_params.siparisSatiri)
        column->addWidget(buildNavigationRow());
    if (!m_aktifUrun) {
        column->addWidget(WidgetUtilForProgress::simple(this, {.size = 50}), 0, Qt::AlignHCenter);
    } else {
        column->addWidget(buildSatirMiktarWidget(body));
    }
    column->addStretch(1);

    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("lineEditorScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(body);
    int scrollTop = 0;
    if (m_body) {
        if (auto *old = qobject_cast<QScrollArea *>(m_body.data()))
            scrollTop = old->verticalScrollBar() ? old->verticalScrollBar()->value() : 0;
        // The sender of what led here may lie on the old body.
        m_body->hide();
        m_outer->removeWidget(m_body);
        m_body->deleteLater();
    }
    m_body = scroll;
    m_outer->addWidget(scroll);
    // Now rather than on the next turn: a field that keeps the focus must be on screen for it.
    if (isVisible())
        scroll->show();
    if (scrollTop > 0)
        scroll->verticalScrollBar()->setValue(scrollTop);
    for (QWidget *kept : std::initializer_list<QWidget *>{
                 m_miktarField, m_aciklamaField, m_lotReader, m_urunHtml, m_header}) {
        if (kept && kept->parentWidget() != this)
            kept->show();
    }
    m_mountedHtml = m_urunHtml && m_urunHtml->parentWidget() != this ? m_urunHtml : nullptr;
    if (keepFocus && focused && focused->isVisibleTo(this) && isAncestorOf(focused))
        focused->setFocus(Qt::OtherFocusReason);
}

QWidget *FisSatiriGuncellemeEkrani::buildNavigationRow()
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("navigationRow"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QPointer<FisSatiriGuncellemeEkrani> self(this);
    auto *prev = KitIcons::iconButton(
            QStringLiteral("chevron_left"), QColor(0xFF1565C0), 28, 44, text("Önceki"));
    prev->setObjectName(QStringLiteral("prevArrow"));
    connect(prev, &QToolButton::clicked, this, [self] {
        if (self)
            self->onPrevArrow();
    });
    auto *next = KitIcons::iconButton(
            QStringLiteral("chevron_right"), QColor(0xFF1565C0), 28, 44, text("Sonraki"));
    next->setObjectName(QStringLiteral("nextArrow"));
    connect(next, &QToolButton::clicked, this, [self] {
        if (self)
            self->onNextArrow();
    });
    QWidget *shelf = label(this, rafText(), TextTemplate::boldError);
    shelf->setObjectName(QStringLiteral("rafText"));
    layout->addWidget(prev);
    layout->addWidget(shelf, 1, Qt::AlignCenter);
    layout->addWidget(next);
    return row;
}

QString FisSatiriGuncellemeEkrani::rafText() const
{
    const FisSatiri &satir = *m_params.satir;
    if (refAtLeastOne(satir.stokYeri))
        return satir.stokYeri->code;
    const QString prefix = QStringLiteral("V.Raf  : ");
    if (refAtLeastOne(satir.varsayilanStokYeri))
        return prefix + satir.varsayilanStokYeri->code;
    if (m_params.siparisSatiri && refAtLeastOne(m_params.siparisSatiri->varsayilanStokYeri))
        return prefix + m_params.siparisSatiri->varsayilanStokYeri->code;
    return text("Raf Yeri Atanmamış");
}

QString FisSatiriGuncellemeEkrani::rafYeriHint() const
{
    const FisSatiri &satir = *m_params.satir;
    const QString none = text("Raf Yeri Seçilmedi");
    std::shared_ptr<StokYeri> deciding;
    if (satir.karsilananStokYeri && satir.karsilananStokYeri->reference != 0)
        deciding = satir.karsilananStokYeri;
    else if (!m_params.siparisSatiri && satir.yerlestirmeStokYeri
             && satir.yerlestirmeStokYeri->reference != 0)
        deciding = satir.yerlestirmeStokYeri;
    if (!deciding || deciding->reference < 0)
        return none;
    return deciding->code;
}

bool FisSatiriGuncellemeEkrani::isRafFieldShown() const
{
    if (!m_params.showRafYeri)
        return false;
    const auto needsShelf = [](const std::shared_ptr<IsyeriAmbar> &side) {
        return side && side->ambar && side->ambar->requiredRafYeriSelection.value_or(false);
    };
    return needsShelf(m_params.fis->nereden) || needsShelf(m_params.fis->nereye);
}

bool FisSatiriGuncellemeEkrani::isLotTracked() const
{
    return m_aktifUrun && m_aktifUrun->izlemeYontemi == QLatin1String("lot");
}

QWidget *FisSatiriGuncellemeEkrani::rafYeriWidget()
{
    auto *field = new QLineEdit;
    field->setObjectName(QStringLiteral("rafYeriField"));
    field->setReadOnly(true);
    field->setPlaceholderText(rafYeriHint());
    field->setMinimumHeight(44);
    field->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #8A8F99;"
                                        " border-radius: 12px; padding: 0 8px; }"));
    QPointer<FisSatiriGuncellemeEkrani> self(this);
    // A read-only field has no click signal.
    TapFilter::attach(field, [self] {
        if (self && self->m_params.onTapRafAdresi)
            self->m_params.onTapRafAdresi();
    });
    return field;
}

QWidget *FisSatiriGuncellemeEkrani::buildSatirMiktarWidget(QWidget *parent)
{
    FisSatiri &satir = *m_params.satir;
    auto *block = new QWidget(parent);
    block->setObjectName(QStringLiteral("miktarBlock"));
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    QPointer<FisSatiriGuncellemeEkrani> self(this);

    // 1. Product texts.
    column->addWidget(label(this, satir.getUrunKodu(), TextTemplate::boldPrimary));
    if (!satir.getUrunAciklama().isEmpty())
        column->addWidget(label(this, satir.getUrunAciklama(), TextTemplate::small));
    if (satir.getUrunLotRef() > 0)
        column->addWidget(label(this,
                                text("Seçilen Lot : ") + satir.getUrunLotKodu(),
                                TextTemplate::smallBoldSuccess));
    if (satir.getProjeHesapRef() > 0)
        column->addWidget(label(this,
                                text("Proje Hesabı : ") + satir.getProjeHesapCodeAndDescription(),
                                TextTemplate::smallBoldPrimary));
    if (satir.getMasrafMerkeziRef() > 0)
        column->addWidget(label(this,
                                QStringLiteral("Masraf Merkezi: ") + satir.masrafMerkezi->code,
                                TextTemplate::smallBoldError));

    // 2. Save button, quantity field, shelf field and quantity texts.
    if (m_editMode) {
        if (m_params.onEditDone || m_params.autoNextOnSave) {
            QWidget *save = UrunEditorParts::bigButton(
                    this, QStringLiteral("Kaydet"), QStringLiteral("save"), [self] {
                        if (self)
                            AppErrorHandler::detach(self->onSaveButton(),
                                                    QStringLiteral("line editor save"));
                    });
            column->addWidget(save);
            column->addSpacing(4);
        }
        auto *row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(m_miktarField, 1);
        if (isRafFieldShown())
            row->addWidget(rafYeriWidget(), 1);
        auto *figures = new QVBoxLayout;
        figures->setSpacing(2);
        if (m_params.siparisSatiri) {
            const FisSatiri &order = *m_params.siparisSatiri;
            QWidget *progress = label(
                    this,
                    DoubleFormatting::formatWithCleanPrecision(order.getKarsilananMiktar(), 4)
                            + QStringLiteral("/")
                            + DoubleFormatting::formatWithCleanPrecision(
                                    order.getKalanMiktarFromAttributes(), 4),
                    TextTemplate::boldPrimary);
            progress->setObjectName(QStringLiteral("siparisProgress"));
            figures->addWidget(progress, 0, Qt::AlignRight);
        }
        figures->addWidget(label(this, satir.getMiktarWithBirim(), TextTemplate::boldError),
                           0,
                           Qt::AlignRight);
        if (!satir.isBirimAnaBirimleAyni())
            figures->addWidget(
                    label(this, satir.getBazMiktarWithBirim(), TextTemplate::boldPrimary),
                    0,
                    Qt::AlignRight);
        row->addLayout(figures);
        column->addLayout(row);
    } else {
        if (isRafFieldShown())
            column->addWidget(rafYeriWidget());
    }

    // 3. Readings that differ from the one under edit.
    if (m_params.siparisSatiri && m_params.siparisSatiri->karsilama) {
        const double total = m_params.siparisSatiri->karsilama->getKarsilananMiktar();
        const double edited = satir.bazMiktar > 0 ? satir.bazMiktar : satir.miktar;
        if (total > 0 && UtilForMath::isNotEqual(total, edited)) {
            QWidget *sum
                    = label(this,
                            QStringLiteral("Toplam Okutma : ") + UtilForMath::asCleanString(total),
                            TextTemplate::mediumTextError);
            sum->setObjectName(QStringLiteral("toplamOkutma"));
            column->addWidget(sum, 0, Qt::AlignHCenter);
        }
    }

    // 4. and 5. The step rows.
    // A row's buttons step by the amounts they show.
    const auto stepRow = [self](int small, int big, QString icon, QString text, auto onCentre) {
        const auto step = [self](double value) {
            return [self, value] {
                if (self)
                    self->changeValueBy(value);
            };
        };
        return new EditIncrementWidget({
                .bigDecrement = -big,
                .smallDecrement = -small,
                .smallIncrement = small,
                .bigIncrement = big,
                .icon = std::move(icon),
                .text = std::move(text),
                .onSmallDecrement = step(-small),
                .onBigDecrement = step(-big),
                .onSmallIncrement = step(small),
                .onBigIncrement = step(big),
                .onCentre =
                        [self, onCentre] {
                            if (self)
                                (self->*onCentre)();
                        },
        });
    };
    auto *first = stepRow(1,
                          10,
                          QStringLiteral("clear"),
                          UtilForString::getAsCleanNumber(UtilForString::getAsDouble(
                                  satir.getFixedMiktarAsString(), satir.miktar)),
                          &FisSatiriGuncellemeEkrani::changeValueToZero);
    first->setObjectName(QStringLiteral("firstStepRow"));
    column->addWidget(first);
    auto *second = stepRow(100,
                           1000,
                           QStringLiteral("edit"),
                           QString(),
                           &FisSatiriGuncellemeEkrani::onEditButtonPress);
    second->setObjectName(QStringLiteral("secondStepRow"));
    column->addWidget(second);

    // 6. Unit and note.
    if (m_aktifUrun && m_aktifUrun->units && !m_aktifUrun->units->isEmpty()) {
        QList<MySelectOption> options;
        QSet<qint64> seen;
        for (const auto &unit : std::as_const(*m_aktifUrun->units)) {
            if (!unit || seen.contains(unit->reference))
                continue;
            seen.insert(unit->reference);
            options.push_back({unit->code, QString::number(unit->reference)});
        }
        const qint64 birimRef = satir.birim ? satir.birim->reference : 0;
        auto *row = new QHBoxLayout;
        row->setSpacing(8);
        if (satir.birim && seen.contains(birimRef)) {
            QWidget *units = WidgetUtilForButtons::selectButton(
                    QString::number(birimRef), options, [self](const MySelectOption &option) {
                        if (self)
                            self->selectBirim(option.value.toLongLong());
                    });
            units->setObjectName(QStringLiteral("birimSecimi"));
            units->setMinimumHeight(40);
            row->addWidget(units, 1);
        }
        // Beside the unit choice the note goes without a border.
        m_aciklamaField->setFrame(!(satir.birim && seen.contains(birimRef)));
        row->addWidget(m_aciklamaField, 2);
        column->addLayout(row);
    }

    // 7. The attribute buttons.
    auto *attributes = new QHBoxLayout;
    attributes->setSpacing(6);
    const std::pair<const char *, const char *> kinds[] = {{"raf", "qr_code"},
                                                           {"lot", "puzzle"},
                                                           {"project", "shuffle"},
                                                           {"masrafmerkezi", "money"}};
    for (const auto &[templateName, icon] : kinds) {
        const QString name = QString::fromUtf8(templateName);
        QWidget *button = WidgetUtilForButtons::mini(
                this,
                [self, name] {
                    if (!self)
                        return;
                    SatirOzellikSecimSayfasi::callPage(self,
                                                       LupradinApplication::getLupradinApp(),
                                                       name,
                                                       self->m_params.fis,
                                                       self->m_params.satir,
                                                       self->siparisSatirRef(),
                                                       [self] {
                                                           if (self)
                                                               self->rebuild();
                                                       });
                },
                QString::fromUtf8(icon));
        // The kit's style goes by the button's object name: a property tells them apart.
        button->setProperty("ozellik", name);
        attributes->addWidget(button);
    }
    column->addLayout(attributes);

    // 8. Lot lookup.
    if (isLotTracked()) {
        column->addWidget(m_lotReader);
        if (m_lotSearchResult.isLoading) {
            column->addWidget(
                    WidgetUtilForProgress::simple(this, {.size = 50}), 0, Qt::AlignHCenter);
        } else if (m_lotSearchResult.hasItems()) {
            auto *lots = new ListableItemSelection(m_lotSearchResult,
                                                   [self](const SimpleListableItem &lot) {
                                                       if (self)
                                                           self->chooseLot(lot);
                                                   });
            lots->setObjectName(QStringLiteral("lotSelection"));
            column->addWidget(lots);
        }
    }

    // 9. The product view.
    const qint64 urunRef = satir.getUrunRef();
    if (!m_urunHtml && urunRef > 0)
        m_urunHtml = createMyHtmlRenderWidget(urunRef);
    checkUrunHtml(1, urunRef);
    if (m_urunHtml)
        column->addWidget(m_urunHtml);

    // 10. The product update buttons.
    addButtons(column);
    return block;
}

JsonMap FisSatiriGuncellemeEkrani::htmlBody() const
{
    const TemelLojistikFisi &fis = *m_params.fis;
    JsonMap body;
    body["cari_ref"] = fis.cari ? fis.cari->reference : 0;
    body["fis_ref"] = QString::number(fis.reference).toStdString();
    body["satir_ref"] = siparisSatirRef();
    body["kaynak_fis_turu"] = fis.getFisTuruAsString().toStdString();
    body["kaynak_fis_alt"] = fis.fisTuruAlt.toStdString();
    return body;
}

MyHtmlRenderWidget *FisSatiriGuncellemeEkrani::createMyHtmlRenderWidget(qint64 urunRef)
{
    QPointer<FisSatiriGuncellemeEkrani> self(this);
    MyHtmlRenderWidget::Options options;
    options.key = QString::fromUtf8(kHtmlKey);
    options.contentKey = QString::number(urunRef);
    // Not a coroutine itself: it reads the document as it is when the load runs.
    options.loadFunction = [self, urunRef]() -> QCoro::Task<QString> {
        const JsonMap body = self ? self->htmlBody() : JsonMap{};
        return loadUrunHtml(urunRef, body);
    };
    return new MyHtmlRenderWidget(std::move(options));
}

void FisSatiriGuncellemeEkrani::checkUrunHtml(int timeout, qint64 urunRef)
{
    const QString key = urunRef > 0 ? QString::number(urunRef) : QString();
    if (urunRef > 0 && (!m_urunHtml || m_urunHtml->options().contentKey != key)) {
        if (m_urunHtml) {
            m_urunHtml->hide();
            m_urunHtml->deleteLater();
        }
        // A new view loads by itself.
        m_urunHtml = createMyHtmlRenderWidget(urunRef);
        return;
    }
    // Only a view that is on screen refreshes.
    if (!m_urunHtml || m_mountedHtml != m_urunHtml)
        return;
    MyHtmlRenderWidgetState *state = m_urunHtml->state();
    // The first load is still on its way.
    if (state->loadCount == 0 && state->lastLoadTime > 0 && timeout > 0)
        return;
    QPointer<FisSatiriGuncellemeEkrani> self(this);
    AppErrorHandler::detach(state->refresh(
                                    key,
                                    [self] {
                                        if (self)
                                            self->rebuild();
                                    },
                                    timeout),
                            QStringLiteral("line editor product view"));
}

void FisSatiriGuncellemeEkrani::openPage(QWidget *page)
{
    QPointer<RawKeyboardListenerForApp> listener(
            &LupradinApplication::getLupradinApp().keyboardListener);
    if (!RawKeyboardListenerForApp::pushNewPage(
                this,
                [listener] {
                    if (listener)
                        listener->resumeListener();
                },
                [listener] {
                    if (listener)
                        listener->pauseListener();
                },
                page))
        delete page;
}

void FisSatiriGuncellemeEkrani::addButtons(QVBoxLayout *column)
{
    const MyAppPermissionManager &rights = KavrentoApplication::getApp().permissionManager;
    QPointer<FisSatiriGuncellemeEkrani> self(this);
    const auto urun = [self] {
        if (self->m_aktifUrun && self->m_aktifUrun->reference > 0)
            return self->m_aktifUrun;
        return self->m_params.satir->urun ? self->m_params.satir->urun : std::make_shared<Urun>();
    };
    const auto birim = [self] {
        return self->m_params.satir->birim ? self->m_params.satir->birim
                                           : std::make_shared<UrunBirimi>();
    };
    struct Entry
    {
        const char *right;
        const char *caption;
        const char *icon;
        std::function<QWidget *()> page;
    };
    const Entry entries[] = {
            {"stok.raf",
             "Raf Bilgisi Güncelle",
             "warehouse",
             [self, urun]() -> QWidget * {
                 const auto &side = self->m_params.satir->isyeriAmbar;
                 const qint64 ambar = side && side->ambar ? side->ambar->reference : 0;
                 return new RafBilgisiGuncellePage({.urun = urun(), .filterAmbar = ambar});
             }},
            {"stok.barkod",
             "Ürün Barkod Güncelle",
             "table",
             [urun, birim]() -> QWidget * {
                 return new UrunBarkodGuncellePage(urun(), birim(), true);
             }},
            {"stok.resim",
             "Ürün Resmi Güncelle",
             "camera",
             [urun]() -> QWidget * {
                 return new UrunResmiGuncellePage(urun(), true);
             }},
            {"stok.agirlik",
             "Ağırlık Bilgisi Güncelle",
             "dumbbell",
             [urun, birim]() -> QWidget * {
                 return new UrunAgirlikGuncellePage(urun(), birim(), true);
             }},
    };
    for (const Entry &entry : entries) {
        if (rights.hasPermission(QString::fromUtf8(entry.right))) {
            const auto makePage = entry.page;
            QWidget *button = UrunEditorParts::bigButton(this,
                                                         QString::fromUtf8(entry.caption),
                                                         QString::fromUtf8(entry.icon),
                                                         [self, makePage] {
                                                             if (self)
                                                                 self->openPage(makePage());
                                                         });
            button->setProperty("right", entry.right);
            column->addWidget(button);
        }
        column->addSpacing(6);
    }
}

void FisSatiriGuncellemeEkrani::onMiktarEditFieldChange(const QString &value)
{
    QString typed = value.trimmed();
    if (typed.isEmpty())
        return;
    // A Turkish keyboard types a decimal comma; a text that is no number changes nothing.
    typed.replace(QLatin1Char(','), QLatin1Char('.'));
    const std::optional<double> number = UtilForString::parseNumeric(typed);
    if (!number)
        return;
    if (UtilForMath::isEqual(*number, m_params.satir->miktar))
        return;
    m_params.satir->setMiktar(*number);
    rebuild();
}

void FisSatiriGuncellemeEkrani::changeValueBy(double step)
{
    if (m_params.onMiktarStep)
        m_params.onMiktarStep(step);
    const double value = std::max(0.0, m_params.satir->miktar + step);
    m_params.satir->setMiktar(value);
    m_writingMiktar = true;
    m_miktarField->setText(UtilForMath::asCleanString(value));
    m_writingMiktar = false;
    rebuild();
}

void FisSatiriGuncellemeEkrani::changeValueToZero()
{
    m_params.satir->setMiktar(0);
    emptyMiktarField();
    rebuild();
}

void FisSatiriGuncellemeEkrani::onEditButtonPress()
{
    m_editMode = !m_editMode;
    rebuild();
}

void FisSatiriGuncellemeEkrani::selectBirim(qint64 birimReference)
{
    if (m_aktifUrun && m_aktifUrun->units) {
        FisSatiri &satir = *m_params.satir;
        for (const auto &unit : std::as_const(*m_aktifUrun->units)) {
            if (!unit || unit->reference != birimReference)
                continue;
            if (unit->reference > 0 && unit->multiplier > 0 && unit->divider > 0) {
                satir.birim = unit;
                satir.bazMiktar = satir.miktar * unit->multiplier / unit->divider;
            }
        }
    }
    // The drop-down that calls this lies on the body a redraw replaces.
    rebuildLater();
}

void FisSatiriGuncellemeEkrani::rebuildLater()
{
    QPointer<FisSatiriGuncellemeEkrani> self(this);
    QMetaObject::invokeMethod(
            this,
            [self] {
                if (self)
                    self->rebuild();
            },
            Qt::QueuedConnection);
}

void FisSatiriGuncellemeEkrani::emptyMiktarField()
{
    m_writingMiktar = true;
    m_miktarField->clear();
    m_writingMiktar = false;
}

FisSatiriGuncellemeEkrani::SatirPosition FisSatiriGuncellemeEkrani::findSatirIndex()
{
    m_writingMiktar = true;
    m_aciklamaField->clear();
    m_writingMiktar = false;
    const QList<std::shared_ptr<FisSatiri>> &lines = m_params.fis->satirlar;
    // A plain document line is found by its guid, a line that fulfils an order line by the
    // order line's reference.
    const QString guid = m_params.siparisSatiri ? QString() : m_params.satir->getGuid();
    const auto isCurrent = [this, &guid](FisSatiri &line) {
        return m_params.siparisSatiri ? line.reference == m_params.siparisSatiri->reference
                                      : line.getGuid() == guid;
    };
    int index = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i) && isCurrent(*lines.at(i))) {
            index = i;
            break;
        }
    }
    m_nextSatir.reset();
    m_prevSatir.reset();
    if (index < 0)
        m_position = SatirPosition::none;
    else if (index == 0 && lines.size() == 1)
        m_position = SatirPosition::firstLast;
    else if (index == 0) {
        m_position = SatirPosition::first;
        m_nextSatir = lines.at(1);
    } else if (index == lines.size() - 1) {
        m_position = SatirPosition::last;
        m_prevSatir = lines.at(index - 1);
    } else {
        m_position = SatirPosition::middle;
        m_nextSatir = lines.at(index + 1);
        m_prevSatir = lines.at(index - 1);
    }
    return m_position;
}

void FisSatiriGuncellemeEkrani::onNextArrow()
{
    stepToSatir(true);
}

void FisSatiriGuncellemeEkrani::onPrevArrow()
{
    stepToSatir(false);
}

void FisSatiriGuncellemeEkrani::stepToSatir(bool next)
{
    const SatirPosition position = findSatirIndex();
    const SatirPosition end = next ? SatirPosition::last : SatirPosition::first;
    if (position == end || position == SatirPosition::firstLast) {
        const std::function<void()> &atEnd
                = next ? m_params.onAtLastSatir : m_params.onAtFirstSatir;
        if (atEnd)
            atEnd();
        return;
    }
    const std::shared_ptr<FisSatiri> target = next ? m_nextSatir : m_prevSatir;
    if (!target || position == SatirPosition::none)
        return;
    QPointer<FisSatiriGuncellemeEkrani> self(this);
    emptyMiktarField();
    const SatirCallback &open = next ? m_params.onNextSatir : m_params.onPrevSatir;
    if (open)
        open(target);
    if (self)
        checkUrunHtml(0, 0);
}

QCoro::Task<> FisSatiriGuncellemeEkrani::onSaveButton()
{
    QPointer<FisSatiriGuncellemeEkrani> self(this);
    if (m_params.onSaveBtnClick) {
        const SaveCallback save = m_params.onSaveBtnClick;
        const std::shared_ptr<FisSatiri> satir = m_params.satir;
        const qint64 orderRef = siparisSatirRef();
        const qint64 fisRef = m_params.fis->reference;
        QCoro::Task<bool> call = save(satir, orderRef, fisRef);
        rebuild();
        const bool saved = co_await std::move(call);
        if (!self)
            co_return;
        rebuild();
        if (saved && m_params.onEditDone)
            m_params.onEditDone();
        co_return;
    }
    if (m_params.autoNextOnSave) {
        const SatirPosition position = findSatirIndex();
        if (position == SatirPosition::last || position == SatirPosition::firstLast) {
            if (m_params.onEditDone)
                m_params.onEditDone();
        } else if (position == SatirPosition::middle || position == SatirPosition::first) {
            emptyMiktarField();
            if (m_params.onNextSatir && m_nextSatir)
                m_params.onNextSatir(m_nextSatir);
        }
        co_return;
    }
    if (m_params.onEditDone)
        m_params.onEditDone();
}

QCoro::Task<> FisSatiriGuncellemeEkrani::searchLots()
{
    QPointer<FisSatiriGuncellemeEkrani> self(this);
    m_lotSearchResult.setAsLoading();
    rebuild();
    JsonMap params;
    params["item_reference"] = m_params.satir->getUrunRef();
    params["sadece_stok"] = "true";
    KavrentoSearchOptions options;
    options.params = std::move(params);
    ListableItemSearchResult answer = co_await KavrentoLupradin::getListAsSearchResult(
            QStringLiteral("UrunLot"), std::move(options));
    if (!self)
        co_return;
    m_lotSearchResult = std::move(answer);
    m_lotSearchResult.setAsReady();
    if (!m_lotSearchResult.hasItems())
        WidgetUtilForSnackBar::showMessage(this, text("Lot bulunamadı"), MessageTypes::error);
    rebuild();
}

void FisSatiriGuncellemeEkrani::chooseLot(const SimpleListableItem &lot)
{
    const qint64 reference = lot.reference.value_or(0);
    if (reference <= 0)
        return;
    m_params.satir->setLot(reference, lot.code.value_or(QString()));
    rebuildLater();
}

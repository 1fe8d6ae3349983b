/*
 * Builds the widgets that flows on a logistics document share: the barcode input, the contents of
 * one order line, a row colour and a "not found" notice. For an order line, control splits on
 * whether a reading is under edit: if so, the fulfilment editor is handed that reading, otherwise
 * a scrollable list shows a card per reading and a button that adds one. A press in the list
 * reports the chosen reading through a callback, and the flow is expected to rebuild from there.
 * The widgets are created without a parent, so the caller has to place them. Callbacks that can
 * outlive a flow or a line hold it weakly and do nothing once it is gone.
 */
#include "app/features/common/controls/widget_util_for_temel_lojistik_fisi.h"

#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "app/lupradin_application.h"
#include "shared/base/util_for_assets.h"
#include "shared/base/util_for_string.h"
#include "shared/objects/erp/temel_fis_satir_karsilama.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/scanner/my_barcode_reader.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// A button whose face is its layout of texts.
class ReadingCard : public QPushButton
{
public:
    // QPushButton works out its size from its own text and icon, which are empty here, and ignores
    // any layout set on it. Without this override a card would shrink to the height of an empty
    // button and clip its texts.
    QSize sizeHint() const override
    {
        return layout() ? layout()->sizeHint() : QPushButton::sizeHint();
    }
    // Follows the layout too, so that a parent layout short of space can't squeeze the card below
    // what its rows need.
    QSize minimumSizeHint() const override
    {
        return layout() ? layout()->minimumSize() : QPushButton::minimumSizeHint();
    }
};

// The text lets mouse events through, because a label lying on a card would otherwise stand
// between the press and the button beneath it.
QWidget *label(QWidget *context, const QString &value, TextTemplate style)
{
    QWidget *w = WidgetUtilForText::text(context, value, {.textTemplate = style});
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    return w;
}

// One reading as a full-width card; a press makes it the reading under edit.
QWidget *readingCard(QWidget *context,
                     const std::shared_ptr<FisSatiri> &siparisSatiri,
                     const std::shared_ptr<FisSatiri> &okuma,
                     const WidgetUtilForTemelLojistikFisi::SatirCallback &onSelect)
{
    auto *card = new ReadingCard;
    card->setObjectName(QStringLiteral("okumaKarti"));
    card->setCursor(Qt::PointingHandCursor);
    card->setStyleSheet(QStringLiteral(
            "QPushButton#okumaKarti { background: #F4F6FA; border: 1px solid #D5DAE3;"
            " border-radius: 10px; text-align: left; }"
            "QPushButton#okumaKarti:pressed { background: #E3E8F2; }"));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(4);

    auto *top = new QHBoxLayout;
    // A reading without a unit still gets its card; the quantity then stands alone.
    const QString unit = okuma->birim ? okuma->birim->code : QString();
    const double miktar
            = UtilForString::getAsDouble(okuma->getFixedMiktarAsString(), okuma->miktar);
    top->addWidget(label(context,
                         QStringLiteral("Miktar: ") + UtilForString::getAsCleanNumber(miktar)
                                 + QLatin1Char(' ') + unit,
                         TextTemplate::bold),
                   1);
    // The badge shows the place in karsilananStokYeri, while the "Kaynak Raf" text further down
    // comes from stokYeri. They are separate fields, and either may be missing without affecting
    // the other.
    if (okuma->karsilananStokYeri && !okuma->karsilananStokYeri->code.isEmpty()) {
        auto *badge = new QLabel(QStringLiteral("Raf: ") + okuma->karsilananStokYeri->code);
        badge->setObjectName(QStringLiteral("rafBadge"));
        badge->setAttribute(Qt::WA_TransparentForMouseEvents);
        badge->setStyleSheet(QStringLiteral("background: #1565C0; color: white; font-weight: 700;"
                                            " border-radius: 8px; padding: 2px 8px;"));
        top->addWidget(badge, 0, Qt::AlignRight);
    }
    column->addLayout(top);
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: #D5DAE3;"));
    column->addWidget(line);

    // A place counts only with a positive reference, so an object that is present but has
    // reference 0 is treated as no place. With neither place nor lot the whole row is left out and
    // takes no space.
    const bool hasPlace = okuma->stokYeri && okuma->stokYeri->reference > 0;
    const bool hasLot = okuma->getUrunLotRef() > 0;
    if (hasPlace || hasLot) {
        auto *row = new QHBoxLayout;
        row->setSpacing(16);
        if (hasPlace)
            row->addWidget(label(context,
                                 QStringLiteral("Kaynak Raf: ") + okuma->stokYeri->code,
                                 TextTemplate::smallBold));
        if (hasLot)
            row->addWidget(label(context,
                                 QStringLiteral("Lot: ") + okuma->getUrunLotKodu(),
                                 TextTemplate::smallBold));
        row->addStretch(1);
        column->addLayout(row);
    }
    if (!okuma->aciklama.isEmpty()) {
        auto *note = new QLabel;
        note->setAttribute(Qt::WA_TransparentForMouseEvents);
        note->setWordWrap(true);
        // At most two lines, then an ellipsis.
        const QFontMetrics metrics(note->font());
        const QString full = QString::fromUtf8("Açıklama: ") + okuma->aciklama;
        // The text is measured as if on a single line, so the budget is two lines of 380 pixels,
        // 760 in all; a longer note is cut there. The height cap below matches it: two line
        // spacings plus 2 pixels.
        note->setText(metrics.elidedText(full, Qt::ElideRight, 2 * 380));
        note->setMaximumHeight(metrics.lineSpacing() * 2 + 2);
        column->addWidget(note);
    }
    // Weak pointers keep a card that is still on screen from prolonging the life of lines the
    // document has dropped. If either is gone at the press, nothing is changed or reported.
    const std::weak_ptr<FisSatiri> order = siparisSatiri;
    const std::weak_ptr<FisSatiri> reading = okuma;
    QObject::connect(card, &QPushButton::clicked, card, [order, reading, onSelect] {
        const auto o = order.lock();
        const auto r = reading.lock();
        if (!o || !r)
            return;
        // The choice is stored on the order line before the callback runs, so a callback that
        // rebuilds at once already finds the new reading marked. It is stored even when no
        // callback was given.
        o->duzenlenenKarsilamaGuid = r->getGuid();
        if (onSelect)
            onSelect(r);
    });
    return card;
}

} // namespace

// Creates a new reader on each call and points key at it. As key is a QPointer, it turns null by
// itself when the reader is destroyed, so callers should test it before use. A reader that key
// named before is not deleted here.
MyBarcodeReader *WidgetUtilForTemelLojistikFisi::getBarcodeReader(
        QPointer<MyBarcodeReader> &key,
        std::function<void(MyBarcodeReader *)> onClear,
        std::function<void(const QString &, MyBarcodeReader *)> onSubmit)
{
    auto *reader = new MyBarcodeReader({
            .hintText = QString::fromUtf8("Barkod / Kod / Arama Anahtarı"),
            .showCameraButton = true,
            .autoFocus = true,
            .holdFocus = true,
            .clearOnSubmit = true,
            .autoSubmitDelay = 1000,
            .submitOnFirstFrame = false,
            .useRawKeyboard = false,
            .startInTokenMode = LupradinApplication::getLupradinApp().isRawKeyboardEnabled(),
            .rawKeyboardKeyName = QStringLiteral("mainBarcodeReader"),
            .onSubmit = std::move(onSubmit),
            .onClear = std::move(onClear),
    });
    reader->setObjectName(QStringLiteral("mainBarcodeReader"));
    key = reader;
    return reader;
}

// The product variant of the reader: clearing the input also withdraws the search result on show.
// onSubmit must hold a callable, since it is invoked without a test.
MyBarcodeReader *WidgetUtilForTemelLojistikFisi::getUrunBarcodeReader(
        QPointer<MyBarcodeReader> &key,
        CubitForLojistikFisiEdit *flow,
        std::shared_ptr<ListableItemSearchResult> found,
        std::function<void(const QString &)> onSubmit)
{
    // The reader's callbacks may fire after the flow has been destroyed, hence the guarded
    // pointer. The result is captured as a shared pointer and so lives at least as long as the
    // callback.
    QPointer<CubitForLojistikFisiEdit> guard(flow);
    return getBarcodeReader(
            key,
            [guard, found](MyBarcodeReader *) {
                if (!guard)
                    return;
                // Disabled before the refresh, so that the redraw already sees the result as
                // withdrawn.
                found->setAsDisabled();
                guard->refreshScreen();
            },
            [onSubmit = std::move(onSubmit)](const QString &text, MyBarcodeReader *) {
                onSubmit(text);
            });
}

// Returns either the editor or the reading list. When options.editor is set and a reading is under
// edit, the returned pointer is that same editor, not a new widget, so the caller may get back
// something it has already placed.
QWidget *WidgetUtilForTemelLojistikFisi::buildSiparisIceriginiGoster(QWidget *context,
                                                                     SiparisIcerigiOptions options)
{
    // A missing order line is replaced by an empty one, which spares the code below null checks.
    const std::shared_ptr<FisSatiri> siparisSatiri
            = options.siparisSatiri ? options.siparisSatiri : std::make_shared<FisSatiri>();
    // Copied rather than moved, because each card and the add button need their own copy.
    const SatirCallback onSelectKarsilama = options.onSelectKarsilama;
    const std::shared_ptr<FisSatiri> okuma
            = options.listOnly ? nullptr : siparisSatiri->getKarsilamaSatiriForEdit(true);
    // Runs after the reading has been picked and before anything is built, on the editor path as
    // well as the list path.
    if (options.onRebuild)
        options.onRebuild();
    if (okuma) {
        FisSatiriGuncellemeEkrani::Params params{
                .satir = okuma,
                .siparisSatiri = siparisSatiri,
                .fis = std::move(options.fis),
                .header = nullptr,
                .editMode = true,
                .onNextSatir = std::move(options.onNextSatir),
                .onPrevSatir = std::move(options.onPrevSatir),
                .onAtLastSatir = std::move(options.onAtLastSatir),
                .onAtFirstSatir = std::move(options.onAtFirstSatir),
                .onMiktarStep = [](double) {},
                .onEditDone = std::move(options.onEditDone),
                .onTapRafAdresi = std::move(options.onTapRafAdresi),
                .onSaveBtnClick = std::move(options.onSaveBtnClick),
                .autoNextOnSave = options.autoNextOnSave,
                .showRafYeri = options.showRafYeri,
        };
        // Reusing the editor keeps what the user has typed across a rebuild; a new one would start
        // again from the line's values.
        if (options.editor) {
            options.editor->setParams(std::move(params));
            return options.editor;
        }
        return new FisSatiriGuncellemeEkrani(std::move(params));
    }

    auto *list = new QWidget;
    list->setObjectName(QStringLiteral("okumaListesi"));
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(0);
    column->addWidget(label(context, siparisSatiri->getUrunKodu(), TextTemplate::boldPrimary));
    column->addWidget(label(context, siparisSatiri->getUrunAciklama(), TextTemplate::standart));
    column->addSpacing(12);
    column->addWidget(label(context, QStringLiteral("Okuma Listesi"), TextTemplate::boldError));
    column->addSpacing(8);
    // An order line without a fulfilment object shows just its heading and the add button.
    if (siparisSatiri->karsilama) {
        for (const auto &reading : std::as_const(siparisSatiri->karsilama->satirlar)) {
            if (!reading)
                continue;
            column->addWidget(readingCard(context, siparisSatiri, reading, onSelectKarsilama));
            column->addSpacing(15);
        }
    }
    column->addSpacing(35);
    const std::weak_ptr<FisSatiri> order = siparisSatiri;
    QWidget *yeni = WidgetUtilForButtons::button(
            context,
            QStringLiteral("Yeni Okuma"),
            [order, onSelectKarsilama] {
                const auto o = order.lock();
                if (!o)
                    return;
                // Remembered as the reading under edit by the call itself.
                const auto reading = o->addKarsilamaSatiri();
                if (onSelectKarsilama)
                    onSelectKarsilama(reading);
            },
            {.icon = QStringLiteral("add"), .buttonTemplate = ButtonTemplates::big});
    column->addWidget(yeni);
    column->addStretch(1);

    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("okumaListesiScroll"));
    // The list follows the viewport's width, which lets the cards fill it; with the horizontal bar
    // switched off, the content can only be scrolled vertically.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(list);
    return scroll;
}

const QList<QColor> &WidgetUtilForTemelLojistikFisi::getColorPaletteFor()
{
    // fromRgba reads the top byte as alpha, which fromRgb would ignore. It matters for the fourth
    // colour: its alpha is 0x1F, 31 of 255, so the background shows through.
    static const QList<QColor> palette{QColor::fromRgba(0xFFD0AEAC),
                                       QColor::fromRgba(0xFFB4D5AB),
                                       QColor::fromRgba(0xFFCCECFA),
                                       QColor::fromRgba(0x1FC9BEF6),
                                       QColor::fromRgba(0xFFF97D7D)};
    return palette;
}

QColor WidgetUtilForTemelLojistikFisi::paletteColorFor(int index)
{
    const QList<QColor> &palette = getColorPaletteFor();
    // In C++ the remainder of a negative number is negative, so the size is added and the
    // remainder taken again. With five colours, index 7 gives 2, and index -1 gives -1, then 4,
    // the last colour.
    return palette.at(((index % palette.size()) + palette.size()) % palette.size());
}

QWidget *WidgetUtilForTemelLojistikFisi::siparisBulunamadi(QWidget *context,
                                                           TextTemplate style,
                                                           const QString &text)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto *picture = new QLabel;
    picture->setObjectName(QStringLiteral("warnPicture"));
    picture->setFixedSize(90, 90);
    // The movie is a child of the label because QLabel::setMovie does not take ownership; this way
    // both are destroyed together.
    auto *movie = new QMovie(
            UtilForAssets::path(QStringLiteral("gifs/warn.gif")), QByteArray(), picture);
    movie->setScaledSize(QSize(90, 90));
    picture->setMovie(movie);
    // If the animation can't be read it is not started; the label keeps its fixed 90 by 90 area
    // and the caption below still appears.
    if (movie->isValid())
        movie->start();
    column->addWidget(picture, 0, Qt::AlignHCenter);
    QWidget *caption = WidgetUtilForText::text(context, text, {.textTemplate = style});
    caption->setObjectName(QStringLiteral("siparisBulunamadi"));
    column->addWidget(caption, 0, Qt::AlignHCenter);
    return box;
}

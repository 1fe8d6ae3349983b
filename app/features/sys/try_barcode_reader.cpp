/*
 * Shows one scan in two ways, through a barcode field and as the text typed into a plain field.
 * Typing only stores the text; the labels below follow when the barcode field submits or is
 * cleared, since both callbacks end in redraw(). The barcode field carries a fixed handler name
 * for the keyboard listener, and the destructor takes that name back.
 */
#include "app/features/sys/try_barcode_reader.h"

#include "app/features/sys/session_widgets.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "shared/ui/scanner/raw_keyboard_listener_for_app.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

QLabel *heading(const QString &text)
{
    auto *label = new QLabel(text);
    label->setStyleSheet(
            QStringLiteral("color: #4F5E6F; font-size: 20px; font-weight: 600; padding: 6px 0;"));
    return label;
}

} // namespace

TryBarcodeReader::TryBarcodeReader(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TryBarcodeReader"));
    auto *body = new QWidget;
    auto *list = new QVBoxLayout(body);
    // About 3 % of the window on each side.
    list->setContentsMargins(14, 8, 14, 8);
    list->setSpacing(8);
    list->addWidget(heading(QStringLiteral("Okuyucu Cevabı:")));
    list->addWidget(barcodeReader());

    // The callbacks hold a QPointer instead of this, so one that runs after the screen is gone
    // does nothing.
    QPointer<TryBarcodeReader> self(this);
    QWidget *raw = WidgetUtilForText::textField(
            QString(),
            [self](const QString &text) {
                // Typing alone does not redraw.
                if (self)
                    self->_textcontroller = text;
            },
            {.autoFocus = true, .hint = QStringLiteral("Arama Yapınız"), .maxLines = 10});
    raw->setObjectName(QStringLiteral("rawDataField"));
    list->addWidget(raw);
    m_rawTitle = heading(QStringLiteral("Ham veri:"));
    m_rawValue = new QLabel;
    m_rawValue->setObjectName(QStringLiteral("rawDataValue"));
    m_rawValue->setWordWrap(true);
    m_rawValue->setStyleSheet(QStringLiteral("font-size: 16px;"));
    m_rawValue->setTextInteractionFlags(Qt::TextSelectableByMouse);
    list->addWidget(m_rawTitle);
    list->addWidget(m_rawValue);
    list->addStretch(1);

    m_page = SessionWidgets::scrollingPage(this,
                                           {.body = body,
                                            .title = QStringLiteral("Okuyucuyu Dene"),
                                            .showAppBar = true,
                                            .showNavBar = false,
                                            .unfocusOnTap = false});
    // The stored text is still empty here, so this first call hides the raw-data title and value.
    redraw();
    // The redraw above belongs to the construction, so redrawCount() starts at 0 and counts only
    // what follows.
    m_redraws = 0;
}

TryBarcodeReader::~TryBarcodeReader()
{
    // Only our own registration: a newer reader test may already hold the name.
    if (auto *listener = RawKeyboardListenerForApp::current()) {
        const RawKeyboardHandler *handler = listener->handler(handlerName);
        // A handler without a key is treated as ours; one whose key is another field stays
        // registered. The comparison works here because child widgets are deleted only after this
        // destructor body, in the base class.
        if (handler && (!handler->globalKey || handler->globalKey == _myBarcodeReaderStateKey))
            listener->unRegisterSubmitAction(handlerName);
    }
}

MyBarcodeReader *TryBarcodeReader::barcodeReader()
{
    // The field is built at the first call and the same one is returned afterwards. The QPointer
    // becomes null if the field is deleted, so a later call would build another, which the caller
    // has to place in a layout.
    if (_myBarcodeReaderStateKey)
        return _myBarcodeReaderStateKey;
    QPointer<TryBarcodeReader> self(this);
    _myBarcodeReaderStateKey = new MyBarcodeReader({
            .hintText = QStringLiteral("Barkod / Kod / Arama Anahtarı"),
            .showCameraButton = true,
            .autoFocus = true,
            .clearOnSubmit = false,
            .autoSubmitDelay = 0,
            .refreshOnCallback = true,
            .submitOnFirstFrame = false,
            .useRawKeyboard = true,
            .startInTokenMode = true,
            .rawKeyboardKeyName = handlerName,
            .onSubmit =
                    [self](const QString &, MyBarcodeReader *state) {
                        // The reader's state is refreshed even when the screen is gone, because it
                        // is checked apart from self.
                        if (state)
                            state->refresh();
                        if (self)
                            self->redraw();
                    },
            .onClear =
                    [self](MyBarcodeReader *) {
                        if (!self)
                            return;
                        // The stored text has to be emptied before redraw(), which reads it and
                        // not the editor. The editor is cleared as well, or it would keep showing
                        // text that the screen no longer holds.
                        self->_textcontroller.clear();
                        // This takes the first QPlainTextEdit found below the screen, so adding
                        // another one could change which field is cleared.
                        if (auto *field = self->findChild<QPlainTextEdit *>())
                            field->clear();
                        self->redraw();
                    },
    });
    return _myBarcodeReaderStateKey;
}

void TryBarcodeReader::redraw()
{
    // Title and value are shown or hidden together, so no title stands over an empty value.
    const bool hasRaw = !_textcontroller.isEmpty();
    m_rawTitle->setVisible(hasRaw);
    m_rawValue->setVisible(hasRaw);
    m_rawValue->setText(_textcontroller);
    ++m_redraws;
    Q_EMIT redrawn();
}

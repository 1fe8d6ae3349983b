#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class CustomPage;
class MyBarcodeReader;
class QLabel;
class QVBoxLayout;

// The reader test: what the scanner delivers, as the listener's token and as raw keystrokes.
class TryBarcodeReader : public QWidget
{
    Q_OBJECT

public:
    static inline const QString handlerName = QStringLiteral("main_try");

    explicit TryBarcodeReader(QWidget *parent = nullptr);
    ~TryBarcodeReader() override;

    // The barcode field of the screen.
    MyBarcodeReader *barcodeReader();
    const QString &rawText() const { return _textcontroller; }
    CustomPage *page() const { return m_page; }
    int redrawCount() const { return m_redraws; }

Q_SIGNALS:
    void redrawn();

private:
    void redraw();

    // The raw-data field's content and the key of the barcode field.
    QString _textcontroller;
    QPointer<MyBarcodeReader> _myBarcodeReaderStateKey;
    CustomPage *m_page = nullptr;
    QLabel *m_rawTitle = nullptr;
    QLabel *m_rawValue = nullptr;
    int m_redraws = 0;
};

#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class MyBarcodeReader;
class MyTextController;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QToolButton;
class RawKeyboardListenerForApp;

struct MyBarcodeReaderOptions
{
    QString hintText;
    bool showCameraButton = false;
    bool autoFocus = false;
    // With autoFocus and in text mode: take the focus back whenever no other input holds it,
    // so that a wedge scanner's typing always lands here (a flow's scan field).
    bool holdFocus = false;
    // Empty the field after a submit by Enter.
    bool clearOnSubmit = false;
    // Above 0: submit by itself this long (ms) after the last change, when the preference
    // "textFieldAutoSubmit" is on and the text holds more than 3 characters.
    int autoSubmitDelay = 0;
    bool refreshOnCallback = false;
    // Calls onSubmit("") once, just after the field is first shown.
    bool submitOnFirstFrame = false;
    // Shown under the field; the field takes it.
    QWidget *extraChild = nullptr;
    // Take scanner tokens from the application's listener.
    bool useRawKeyboard = false;
    bool startInTokenMode = false;
    // The handler name for the listener; "" gives a new random one.
    QString rawKeyboardKeyName;
    std::function<void(const QString &value, MyBarcodeReader *state)> onSubmit;
    std::function<void(const QString &value, MyBarcodeReader *state)> onChange;
    std::function<void(MyBarcodeReader *state)> onClear;
};

// The entry field for a barcode, code or search text: typed, scanned into the field, or taken
// from the scanner listener and shown as the last token in large type. The widget is its own
// state; screens keep a QPointer to it as the key through which MyBarcodeReaderUtil reaches it.
class MyBarcodeReader : public QWidget
{
    Q_OBJECT

public:
    explicit MyBarcodeReader(MyBarcodeReaderOptions options, QWidget *parent = nullptr);
    ~MyBarcodeReader() override;

    // Asks for the focus; with the preference "otoKeyboardHide" on, asks again up to 10 times,
    // 200 ms apart, and hides the on-screen keyboard once the focus is there.
    void autoFocusTextField(int depth = 0);
    // onClear, then the text is emptied.
    void clearTextField();
    QString getCurrentTextValue() const;
    void refresh();
    // For a field that serves several steps of one page: what it asks for and its pause before
    // a submit change; the text, the state and the scanner registration stay.
    void setHint(const QString &hintText, int autoSubmitDelay);
    // Trims, calls onSubmit, then redraws when refreshOnCallback.
    void callOnSubmit(const QString &value);
    void callOnClear();
    // The handling of a change typed by the user.
    void triggerChangeAction(const QString &text);

    bool isTokenMode() const { return m_tokenMode; }
    QString lastToken() const { return m_lastToken; }
    void setLastToken(const QString &token);
    QString barcodeReaderRawKeyboardKeyName() const { return m_keyName; }
    MyTextController *textController() const { return m_controller; }
    // The focus node of the field.
    QLineEdit *barcodeFocusNode() const { return m_field; }
    QToolButton *clearButton() const { return m_clearButton; }
    QToolButton *searchButton() const { return m_searchButton; }
    QToolButton *cameraButton() const { return m_cameraButton; }
    QLabel *tokenLabel() const { return m_tokenLabel; }
    const MyBarcodeReaderOptions &options() const { return m_options; }

    // The two gestures of the clear icon and of the token, as a tap would give them.
    void onClearTapped();
    void onClearDoubleTapped();
    void onTokenDoubleTapped();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void build();
    void applyState();
    void applyFieldFont();
    void onEnter();
    // Takes the focus back when no other input holds it, so that a wedge's typing lands here.
    void takeFocusBack();
    static void hideKeyboard();
    static RawKeyboardListenerForApp *listener();

    MyBarcodeReaderOptions m_options;
    MyTextController *m_controller;
    QString m_keyName;
    bool m_tokenMode = false;
    QString m_lastToken;
    bool m_firstFrameDone = false;
    // A tap waits for the double-tap interval so that a double tap is not also a tap.
    int m_clearTapSerial = 0;

    QStackedWidget *m_stack = nullptr;
    QLabel *m_tokenLabel = nullptr;
    QLineEdit *m_field = nullptr;
    QToolButton *m_cameraButton = nullptr;
    QToolButton *m_searchButton = nullptr;
    QToolButton *m_clearButton = nullptr;
};

// The name the screens of the system use for the field's state.
using MyBarcodeReaderState = MyBarcodeReader;

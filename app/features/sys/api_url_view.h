/*
 * Declares the view over the state holder, with pointers to the parts it still changes after
 * construction.
 */
#pragma once

#include <QPointer>
#include <QWidget>

class ApiUrlCubit;
class CustomPage;
class QLabel;
class MyBarcodeReader;
class QVBoxLayout;

// The server-choice screen over its state holder: the address test and the known servers.
class ApiUrlView : public QWidget
{
    Q_OBJECT

public:
    explicit ApiUrlView(ApiUrlCubit *cubit, QWidget *parent = nullptr);

    MyBarcodeReader *addressField() const { return m_address; }
    CustomPage *page() const { return m_page; }

    static constexpr auto title = "Sunucu Seçimi";
    static constexpr auto noServerText = "Kayıtlı Sunucu Bulunamadı!";

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void build();
    void submit(const QString &text);
    QWidget *serverRow(int index);
    void updateResolution();

    // Owned outside the view; it turns null when the state holder is destroyed first, so build()
    // and submit() check it before use.
    QPointer<ApiUrlCubit> m_cubit;
    CustomPage *m_page = nullptr;
    MyBarcodeReader *m_address = nullptr;
    // The section that build() empties and fills.
    QVBoxLayout *m_dynamic = nullptr;
    QLabel *m_resolution = nullptr;
};

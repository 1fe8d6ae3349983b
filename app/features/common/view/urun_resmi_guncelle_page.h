#pragma once

#include "shared/objects/erp/urun.h"

#include <QFileInfo>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class CustomPage;
class QLabel;
class QVBoxLayout;

// A new picture for a product, picked from the gallery and uploaded on " Resimi Kaydet".
class UrunResmiGuncellePage : public QWidget
{
    Q_OBJECT

public:
    // `ownScroll` false: the editor lies in a screen that scrolls and has no scroll area of its
    // own.
    UrunResmiGuncellePage(std::shared_ptr<Urun> urun,
                          bool asPage,
                          bool ownScroll = true,
                          QWidget *parent = nullptr);

    QCoro::Task<> pickImageFromGallery();
    // Places a new answer view that uploads `file` once, when it is first shown.
    void sendResultToService(const QFileInfo &file);

    std::optional<QFileInfo> pickedFile() const { return m_file; }
    CustomPage *page() const { return m_page; }
    QWidget *answerView() const { return m_answer; }
    QLabel *preview() const { return m_preview; }
    QWidget *saveButton() const { return m_saveButton; }

private:
    void redraw();

    std::shared_ptr<Urun> m_urun;
    std::optional<QFileInfo> m_file;
    bool m_busy = false;
    CustomPage *m_page = nullptr;
    QVBoxLayout *m_answerBox = nullptr;
    QPointer<QWidget> m_answer;
    QWidget *m_saveButton = nullptr;
    QLabel *m_preview = nullptr;
};

#include "shared/extlib/my_file_picker.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

#include <qcoro/qcorosignal.h>

#include <memory>

namespace {

// Holds the answer of one chooser until the awaiting call picks it up.
class PickWaiter : public QObject
{
    Q_OBJECT

public:
    void finish(QStringList chosen)
    {
        if (m_finished)
            return;
        m_finished = true;
        files = std::move(chosen);
        Q_EMIT done();
    }

    QStringList files;

Q_SIGNALS:
    void done();

private:
    bool m_finished = false;
};

} // namespace

PickedFile MyFilePicker::describe(const QString &path)
{
    const QFileInfo info(path);
    return {info.absoluteFilePath(), info.fileName(), info.size(), info.suffix()};
}

QCoro::Task<std::optional<FilePickerResult>> MyFilePicker::pickFiles()
{
    auto *dialog = new QFileDialog(QApplication::activeWindow());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setObjectName(QStringLiteral("myFilePicker"));

    auto waiter = std::make_unique<PickWaiter>();
    PickWaiter *target = waiter.get();
    QObject::connect(dialog, &QFileDialog::finished, target, [dialog, target](int result) {
        target->finish(result == QDialog::Accepted ? dialog->selectedFiles() : QStringList());
    });
    // A chooser closed with its parent window never reports `finished`.
    QObject::connect(dialog, &QObject::destroyed, target, [target] { target->finish({}); });
    dialog->open();

    co_await qCoro(target, &PickWaiter::done);
    if (waiter->files.isEmpty())
        co_return std::nullopt;
    FilePickerResult result;
    for (const QString &path : std::as_const(waiter->files))
        result.files.append(describe(path));
    co_return result;
}

#include "my_file_picker.moc"

/*
 * Wraps each read, write or removal of a secret in one keychain job and awaits it as a coroutine.
 * Every operation goes the same way: prepare() sets the job up, run() starts it and gives its
 * error, and the caller turns that into a result and releases the job.
 */
#include "shared/application/keychain_protected_store.h"

#include <qt6keychain/keychain.h>

#include <qcoro/qcorosignal.h>

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcProtectedStore, "lupradin.protectedstore")

namespace {

template<typename Job>
Job *prepare(Job *job, const QString &key)
{
    // The error and text are read after finished(), so the job must not delete itself by then.
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

// Jobs report once through finished(); the job is ours until deleteLater().
QCoro::Task<QKeychain::Error> run(QKeychain::Job *job)
{
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
    const QKeychain::Error error = job->error();
    // A missing entry is an ordinary answer and is not logged.
    if (error != QKeychain::NoError && error != QKeychain::EntryNotFound)
        qCWarning(lcProtectedStore) << "protected store unavailable:" << job->errorString();
    co_return error;
}

} // namespace

KeychainProtectedStore::KeychainProtectedStore(QString service)
    : m_service(std::move(service))
{}

QCoro::Task<std::optional<QString>> KeychainProtectedStore::readSecret(QString key)
{
    auto *job = prepare(new QKeychain::ReadPasswordJob(m_service), key);
    const QKeychain::Error error = co_await run(job);
    std::optional<QString> value;
    // A missing entry and a failed store both give an empty optional.
    if (error == QKeychain::NoError)
        value = job->textData();
    job->deleteLater();
    co_return value;
}

QCoro::Task<bool> KeychainProtectedStore::writeSecret(QString key, QString value)
{
    auto *job = prepare(new QKeychain::WritePasswordJob(m_service), key);
    job->setTextData(value);
    const QKeychain::Error error = co_await run(job);
    job->deleteLater();
    co_return error == QKeychain::NoError;
}

QCoro::Task<bool> KeychainProtectedStore::removeSecret(QString key)
{
    auto *job = prepare(new QKeychain::DeletePasswordJob(m_service), key);
    const QKeychain::Error error = co_await run(job);
    job->deleteLater();
    // Removing a key that is not there counts as success, since the secret is absent either way.
    co_return error == QKeychain::NoError || error == QKeychain::EntryNotFound;
}

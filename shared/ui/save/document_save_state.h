#pragma once

#include "shared/api/my_api_client.h"
#include "shared/api/my_api_result.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>

// The saves of a flow's document, kept by the flow's state holder for the life of its route:
// the save page and its container come and go with every build, this stays. One entry per save
// (its path, the document and the target document), each with its status and the answer that
// every save container of that save shows.
class DocumentSaveState : public QObject
{
    Q_OBJECT

public:
    enum class Status {
        notSaved, // never posted, or the server refused it: a new try may post
        saving,   // a post is out: nothing more is sent
        saved,    // the server saved it: nothing more is sent
        unknown,  // the answer was lost or unreadable: a new try posts the same document
    };

    explicit DocumentSaveState(QObject *parent = nullptr);

    Status status(const QString &key) const;
    // The answer of that save, shared by its containers; made on first use.
    std::shared_ptr<MyApiResult> result(const QString &key);
    // How many posts of that save went out: a container made before the last one is no new try.
    int postCount(const QString &key) const;
    // Any save of the flow has been saved.
    bool isAnySaved() const;

    // A post of that save goes out now.
    void begin(const QString &key);
    // Its answer came (or none will), whether or not a page is still there to show it.
    void finish(const QString &key, Status status);

    // What a save's answer says about the document: saved, refused (or never sent), or unknown
    // when the post may have reached the server and its answer did not come back readable.
    static Status statusOf(const MyApiOutcome &outcome);

    static inline const QString unknownOutcomeText
            = QStringLiteral("Kayıt sonucu alınamadı: belge kaydedilmiş olabilir. Kayıt "
                             "listesinden kontrol ediniz.");

Q_SIGNALS:
    void changed(const QString &key);

private:
    struct Entry
    {
        Status status = Status::notSaved;
        int posts = 0;
        std::shared_ptr<MyApiResult> result = std::make_shared<MyApiResult>();
    };
    QHash<QString, Entry> m_entries;
};

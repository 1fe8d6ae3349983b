/*
 * Reads a message from JSON, with 0 or an empty string for missing fields, and derives from those
 * fields how it is shown.
 */
#include "app/features/chat/message.h"

#include "shared/api/util_for_url.h"
#include "shared/base/util_for_map.h"

Message Message::fromJson(const JsonMap &map)
{
    Message message;
    message.reference = UtilForMap::getAsInt(map, "reference", 0);
    message.src = UtilForMap::getAsInt(map, "src", 0);
    message.txt = UtilForMap::getAsString(map, "txt", QString());
    message.dosyaAdi = UtilForMap::getAsString(map, "dosya_adi", QString());
    message.dosyaRef = UtilForMap::getAsInt(map, "dosya_ref", 0);
    message.dosyaUrl = UtilForMap::getAsString(map, "dosya_url", QString());
    return message;
}

// Text wins even when a file is attached. An image needs just a fitting address, while a download
// needs both a reference and a file name.
Message::Kind Message::kind() const
{
    if (!txt.isEmpty())
        return Kind::text;
    if (UtilForUrl::isUrlForImage(dosyaUrl))
        return Kind::image;
    if (dosyaRef != 0 && !dosyaAdi.isEmpty())
        return Kind::download;
    return Kind::none;
}

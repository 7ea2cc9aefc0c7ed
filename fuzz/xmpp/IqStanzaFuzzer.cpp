// Feeds arbitrary XML to the recognition test, the reader and the writer of
// every IQ class.
#include "XmppIqCatalogue.h"

#include <QDomDocument>

#include <type_traits>

namespace {

template <typename Iq, typename = void>
struct HasRecognise : std::false_type
{
};
// Chosen when the call to recognise compiles. Otherwise the substitution fails silently and the
// false primary template above is used.
template <typename Iq>
struct HasRecognise<Iq, std::void_t<decltype(Iq::recognise(QDomElement()))>> : std::true_type
{
};

template <typename Iq, typename = void>
struct HasForReceipt : std::false_type
{
};
template <typename Iq>
struct HasForReceipt<Iq, std::void_t<decltype(Iq::forReceipt())>> : std::true_type
{
};

// The branch not taken is discarded at compile time, so a class needs either forReceipt or a
// default constructor, not both.
template <typename Iq>
Iq freshIq()
{
    if constexpr (HasForReceipt<Iq>::value)
        return Iq::forReceipt();
    else
        return Iq();
}

template <typename Iq>
void exercise(const QDomElement &stanza)
{
    // The answer is ignored: parse and toXml below run even on a stanza the class does not
    // recognise.
    if constexpr (HasRecognise<Iq>::value)
        Iq::recognise(stanza);
    Iq iq = freshIq<Iq>();
    iq.parse(stanza);
    QString written;
    QXmlStreamWriter writer(&written);
    iq.toXml(&writer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QDomDocument document;
    if (!document.setContent(QByteArray(reinterpret_cast<const char *>(data), int(size)), true))
        return 0;
    const QDomElement stanza = document.documentElement();
    // The tag pointer only carries the class as its type and is not dereferenced.
    CastwellTest::forEachIqClass([&](auto *tag) { exercise<std::remove_pointer_t<decltype(tag)>>(stanza); });
    return 0;
}

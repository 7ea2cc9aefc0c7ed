#pragma once

#include "DeclaredIq.h"
#include "KavoraSignalingIq.h"

namespace xmpp::iq {

// Shape of the file-sharing notices that name the shared file ("filename").
template <typename Derived>
class FileNameIq : public DeclaredIq<Derived, KavoraSignalingIq>
{
public:
    QString filename() const { return m_filename; }
    void setFilename(const QString &filename) { m_filename = filename; }

protected:
    friend class DeclaredIq<Derived, KavoraSignalingIq>;
    static const IqFields<Derived> &fields()
    {
        static const IqFields<Derived> list{
            {"filename", &FileNameIq::m_filename, Need::Required},
        };
        return list;
    }

    QString m_filename;
};

} // namespace xmpp::iq

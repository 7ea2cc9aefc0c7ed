/*
 * Gives a derived IQ the two ids and their field table, so that it adds little more than its
 * element name.
 */
#pragma once

#include "DeclaredIq.h"
#include "KavoraSignalingIq.h"

namespace xmpp::iq {

// Shape of the file-handshake IQs: one file ("file-id") on one call ("call-id").
template <typename Derived>
class CallFileIq : public DeclaredIq<Derived, KavoraSignalingIq>
{
public:
    QString callId() const { return m_callId; }
    void setCallId(const QString &callId) { m_callId = callId; }
    QString fileId() const { return m_fileId; }
    void setFileId(const QString &fileId) { m_fileId = fileId; }

protected:
    // The base depends on Derived, so its short name is not found here and has to be written out.
    friend class DeclaredIq<Derived, KavoraSignalingIq>;
    static const IqFields<Derived> &fields()
    {
        // Each Derived gets its own list; pointers to these base members convert to pointers to
        // members of Derived.
        static const IqFields<Derived> list{
            {"call-id", &CallFileIq::m_callId, Need::Required},
            {"file-id", &CallFileIq::m_fileId, Need::Required},
        };
        return list;
    }

    QString m_callId;
    QString m_fileId;
};

} // namespace xmpp::iq

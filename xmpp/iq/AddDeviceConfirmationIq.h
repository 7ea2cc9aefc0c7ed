/*
 * Carries a user name and an account name as private strings, and describes them in one static
 * table that pairs each element name with its member, which the base class can reach through
 * friendship.
 */
#pragma once

#include "DeclaredIq.h"
#include "LumenorIq.h"

namespace xmpp::iq {

// Confirms that the device was added to the named account.
class AddDeviceConfirmationIq : public DeclaredIq<AddDeviceConfirmationIq, LumenorIq>
{
public:
    static constexpr const char *kElement = "add-device-confirmation";

    static bool isAddDeviceConfirmationIq(const QDomElement &iq) { return recognise(iq); }

    QString userName() const { return m_userName; }
    void setUserName(const QString &userName) { m_userName = userName; }
    QString accountName() const { return m_accountName; }
    void setAccountName(const QString &accountName) { m_accountName = accountName; }

private:
    friend DeclaredIq;
    static const IqFields<AddDeviceConfirmationIq> &fields()
    {
        // Built once on the first call and shared by all instances, since it holds member pointers
        // rather than values. A new field needs a row here as well as its member.
        static const IqFields<AddDeviceConfirmationIq> list{
            {"user-name", &AddDeviceConfirmationIq::m_userName, Need::Required},
            {"account-name", &AddDeviceConfirmationIq::m_accountName, Need::Required},
        };
        return list;
    }

    QString m_userName;
    QString m_accountName;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::AddDeviceConfirmationIq)

#include "UserSettingsFile.h"

#include "OwnerOnlyFiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QtDebug>

namespace orvel {

namespace {

QString withoutBlanks(QString text)
{
    return text.remove(QLatin1Char(' '));
}

// Earlier versions ran under this application name whatever the product was
// called; their users' choices are in its file.
const QString earlierApplicationName = QStringLiteral("TessaroApp");

QString nativeStorePath(const QString &organisation, const QString &application)
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, organisation, application).fileName();
}

} // namespace

QString UserSettingsFile::path()
{
    const QString organisation = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    const QString file = nativeStorePath(withoutBlanks(organisation), withoutBlanks(application));

    static QSet<QString> prepared;
    if (!prepared.contains(file)) {
        prepared.insert(file);
        // Once, at the first start under the current name: later starts find
        // the file and keep what the user changed since. The earlier file is
        // left as it is (an earlier version may still be started).
        const QString underEarlierName = nativeStorePath(withoutBlanks(organisation), earlierApplicationName);
        if (underEarlierName != file && !QFileInfo::exists(file) && QFileInfo::exists(underEarlierName))
            adoptEarlierFile(file, underEarlierName);
        const QString earlier = nativeStorePath(organisation, application);
        if (earlier != file && QFileInfo::exists(earlier))
            adoptEarlierFile(file, earlier);
        if (!OwnerOnlyFiles::prepareFile(file))
            qWarning() << Q_FUNC_INFO << "The settings file cannot be made private:" << file;
    }
    return file;
}

void UserSettingsFile::adoptEarlierFile(const QString &path, const QString &earlierPath)
{
    const QSettings earlier(earlierPath, QSettings::NativeFormat);
    QSettings store(path, QSettings::NativeFormat);
    int adopted = 0;
    const QStringList keys = earlier.allKeys();
    for (const QString &key : keys) {
        if (store.contains(key))
            continue;
        store.setValue(key, earlier.value(key));
        ++adopted;
    }
    store.sync();
    if (adopted > 0)
        qInfo() << "[Settings] Took over" << adopted << "settings from" << earlierPath;
}

} // namespace orvel

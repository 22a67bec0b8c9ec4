/*
 * Writes settings through one store and reads them through another on the same folder, then looks
 * at the files themselves. Secrets must depend on a separate key file, and unreadable data must
 * survive later writes.
 */
#include "platform/device/SettingsStore.h"

#include "common/Tool.h"
#include "support/Rig.h"

#include <QFile>

TEST(SettingsStore, KeepsTypedValuesAndHidesSecrets)
{
    const QTemporaryDir folder;
    const auto open = [&] { return SettingsStore(folder.path(), "store", {"passwd"}); };
    SettingsStore first = open();
    first.setValue("passwd", "tiger2016");
    first.setValue("path", QVariantList{1, 5, 9});
    first.setValue("off", false);
    first.setValue("gone", "soon");
    // Setting an invalid value removes the entry.
    first.setValue("gone", {});

    // The first store is still alive here, so its values must be readable without waiting for it
    // to be destroyed.
    const SettingsStore second = open();
    EXPECT_EQ(second.value("passwd"), "tiger2016");
    EXPECT_EQ(second.value("path").toList(), (QVariantList{1, 5, 9}));
    EXPECT_EQ(second.value("off"), false);
    EXPECT_FALSE(second.value("gone").isValid());
    for (const QString& path : tools::findFiles(folder.path(), "*")) {
        EXPECT_FALSE(tools::readFile(path).contains("tiger2016"));
        EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
    }

    // Without its key the secret must read as absent, not as garbage.
    QFile::remove(folder.filePath("store.key"));
    EXPECT_FALSE(open().value("passwd").isValid());
}

TEST(SettingsStore, ADamagedFileIsKeptAside)
{
    const QTemporaryDir folder;
    tools::writeFile(folder.filePath("store.json"), R"({"user": "hu)");
    SettingsStore store(folder.path(), "store", {});
    EXPECT_FALSE(store.value("user").isValid());
    // Saving anew must not cost the user the old, cut-off content.
    store.setValue("user", "new");
    EXPECT_EQ(tools::readFile(folder.filePath("store.json.damaged")), R"({"user": "hu)");
}

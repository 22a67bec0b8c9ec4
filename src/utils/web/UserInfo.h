#pragma once

#include "entity/LockIdInfo.h"
#include "utils/web/PostPHP.h"

/// The logged-in account, `Global::__userInfo`. Each log-in makes a new one, and what the old one
/// still waits for ends with it.
class UserInfo : public Owner {
public:
    static constexpr int PACED_MODE = 0;
    static constexpr int FREE_MODE = 1;

    /// Fills the record from a `LogIn` answer and the stored name and password.
    void load(const QJsonObject& answer);

    bool isLoggedIn() const { return !_user.isEmpty(); }
    bool isPaced() const { return _lockmode == PACED_MODE; }

    /// How many cards of the current course pacing has opened.
    int lockid() const;
    /// Raises that count and tells the server. Counts below the six of a new account are ignored.
    void setLockid(int count);

    /// An empty one is ignored. The nickname belongs to the device, not the account.
    void setNickname(const QString& nickname);

    // These two call `complete` once both card packs are in memory, or `error`.
    // They are false, and call neither, when the current course's files are missing.

    /// Right after a log-in: opens the account's stores, fetches its messages and the catalogue, then loadDatas().
    bool initDatas(const Callback<>& complete, const Callback<>& error);
    /// Reloads the current course, merges the server's study record, and opens a new day's cards.
    bool loadDatas(const Callback<>& complete, const Callback<>& error);

    /// Merges the server's studied cards into the current course's. Calls `complete` only after a good answer.
    void initStudyRecord(const Callback<>& complete = {});

    // Each sends fields to the server, and calls `done` once whatever the outcome.

    /// Birthday, modes, head picture and time online.
    void update(const PostPHP::Handler& done = {}) const;
    /// When `_user` is the stored name, nothing is sent and `done` gets an unsent request at once.
    void updateUser(const PostPHP::Handler& done) const;
    void updatePasswd(const PostPHP::Handler& done) const;
    void updateEmail(const PostPHP::Handler& done) const;

    int _id = -1;
    QString _user;
    QString _passwd;
    QString _birthday;
    QString _email;
    QString _phone;
    int _studymode = 0; ///< 0 to 3 limit the study time; 4 does not.
    int _lockmode = PACED_MODE;
    int _defheadid = 1;
    int _onlinetime = 0; ///< Minutes.
    int _daytotal = 0;
    int _newday = 0; ///< Above 0 until the new day's cards have been opened.
    QString _curday; ///< The server's date.
    QString _nickname;
    LockIdInfo _lockIdInfo;
    QString _lockidstr;

private:
    bool loadPacks(const Callback<>& complete, const Callback<>& error);
    void adjustLocks(int courseType);
    bool carryOverLegacyCount();
    void sendLocks();

    int _lockid = 0; ///< The one count of accounts from before there were several courses.
};

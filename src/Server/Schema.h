/*
 * Defines the tables behind the routes, and the tag that names a stored file. Each statement has
 * IF NOT EXISTS, so running it again keeps the data, but a column changed here does not reach a
 * table that already exists. Several routes insert without naming columns, so the column order is
 * part of the contract. The keys carry rules as well: REPLACE on tokens and stats overwrites by
 * primary key, and a repeated subscription is ignored because of its key. AUTOINCREMENT keeps
 * message numbers from being used again after collected messages are deleted.
 */
#pragma once

#include "Base/Hashes.h"
#include "Server/Database.h"

namespace Server {

// A stored file is named by its tag, the MD5 of its bytes in upper-case hexadecimal, so its tag checks its bytes.
inline std::string TagOf(std::string_view bytes) {
    // MD5 gives 16 bytes, so a tag has 32 digits, even for an empty file. The letter case matters,
    // since SQLite compares tags exactly by default: "AB" and "ab" would be two objects. Equal
    // bytes have equal tags, so under the (account, tag) key an account holds them once.
    return Base::Hashes::ToHex(Base::Hashes::Md5(bytes), Base::Hashes::LetterCase::Upper);
}

// All that the service stores. Times are Unix seconds, and a secret is kept only as its digest.
inline constexpr Sql kSchema = R"(
    CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, realm INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS tokens (
        digest BLOB PRIMARY KEY, realm INTEGER NOT NULL, use INTEGER NOT NULL, account INTEGER NOT NULL,
        expires INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS tokens_by_expiry ON tokens (expires);
    CREATE TABLE IF NOT EXISTS identities (
        realm INTEGER, provider BLOB, digest BLOB, account INTEGER NOT NULL,
        PRIMARY KEY (realm, provider, digest), UNIQUE (account, provider));
    CREATE TABLE IF NOT EXISTS logins (
        email_digest BLOB PRIMARY KEY, account INTEGER NOT NULL, salt BLOB NOT NULL, iterations INTEGER NOT NULL,
        digest BLOB NOT NULL);

    CREATE TABLE IF NOT EXISTS manifests (account INTEGER PRIMARY KEY, revision INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS files (
        account INTEGER, name BLOB, tag BLOB NOT NULL, size INTEGER NOT NULL, modified INTEGER NOT NULL,
        PRIMARY KEY (account, name));
    CREATE TABLE IF NOT EXISTS objects (account INTEGER, tag BLOB, bytes BLOB NOT NULL, PRIMARY KEY (account, tag));
    CREATE TABLE IF NOT EXISTS uploads (
        account INTEGER, tag BLOB, size INTEGER NOT NULL, expires INTEGER NOT NULL, PRIMARY KEY (account, tag));
    CREATE INDEX IF NOT EXISTS uploads_by_expiry ON uploads (expires);
    CREATE TABLE IF NOT EXISTS transfers (
        digest BLOB PRIMARY KEY, method BLOB NOT NULL, account INTEGER NOT NULL, tag BLOB NOT NULL,
        size INTEGER NOT NULL, expires INTEGER NOT NULL);

    CREATE TABLE IF NOT EXISTS documents (
        account INTEGER, collection BLOB, id BLOB, fields BLOB NOT NULL, PRIMARY KEY (account, collection, id));

    CREATE TABLE IF NOT EXISTS currencies (
        account INTEGER, currency BLOB, amount INTEGER NOT NULL, PRIMARY KEY (account, currency));
    CREATE TABLE IF NOT EXISTS stats (account INTEGER, key BLOB, value BLOB NOT NULL, PRIMARY KEY (account, key));
    CREATE TABLE IF NOT EXISTS claims (code BLOB, account INTEGER, PRIMARY KEY (code, account));

    CREATE TABLE IF NOT EXISTS registrations (digest BLOB PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS subscriptions (registration BLOB, topic BLOB, PRIMARY KEY (registration, topic));
    CREATE TABLE IF NOT EXISTS messages (id INTEGER PRIMARY KEY AUTOINCREMENT, body BLOB NOT NULL);
    CREATE TABLE IF NOT EXISTS inbox (registration BLOB, message INTEGER, PRIMARY KEY (registration, message));
)";

}  // namespace Server

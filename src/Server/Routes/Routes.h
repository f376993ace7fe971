#pragma once

#include "Server/Routes/Call.h"

// Everything that the service answers. Routes.cpp gives each its path and the token that it needs.
namespace Server::Routes {

Response Dispatch(Call call);

// Players.cpp
Response CreatePlayer(const Call& call);
Response RefreshPlayer(const Call& call);
Response SignInPlayer(const Call& call);
Response GetPlayer(const Call& call);
Response IsIdentityAvailable(const Call& call);
Response AttachIdentity(const Call& call);

// CloudSaves.cpp
Response GetManifest(const Call& call);
Response CommitManifest(const Call& call);
Response SignUploads(const Call& call);
Response SignDownloads(const Call& call);
Response Upload(const Call& call);
Response Download(const Call& call);

// PlatformUsers.cpp
Response RegisterInstallation(const Call& call);
Response SignInAnonymously(const Call& call);
Response SignInWithProvider(const Call& call);
Response SignUpWithEmail(const Call& call);
Response SignInWithEmail(const Call& call);
Response RefreshUser(const Call& call);

// Documents.cpp
Response GetDocument(const Call& call);
Response SetDocument(const Call& call);
Response ListCollection(const Call& call);

// Messaging.cpp
Response RegisterForMessages(const Call& call);
Response SubscribeToTopic(const Call& call);
Response UnsubscribeFromTopic(const Call& call);
Response CollectMessages(const Call& call);
// For the operator: `message` may hold "notification" and "data", each an object of texts. Throws when it is not so.
void Publish(Database& database, std::string_view topic, const nlohmann::json& message);

// Published.cpp
Response GetContentManifest(const Call& call);
Response GetContent(const Call& call);
Response FetchPromoCode(const Call& call);
Response GetRemoteValues(const Call& call);
Response GetTrialManifest(const Call& call);
Response GetTrialDocument(const Call& call);

// Inventory.cpp
Response GetInventory(const Call& call);
Response UpdateInventory(const Call& call);

// Stats.cpp
Response GetPrivateStats(const Call& call);
Response SetPrivateStats(const Call& call);

}  // namespace Server::Routes

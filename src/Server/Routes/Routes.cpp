/*
 * Matches each request to its handler through one table, which also names the realm whose access
 * token the route asks for. Dispatch walks the table from the top, authenticates where the entry
 * says so, fills in the call's account and tail, and returns the handler's response. Handlers read
 * those two fields without checking them again, so an entry with the wrong realm or none would
 * hand them the wrong account.
 */
#include "Server/Routes/Routes.h"

#include "Server/Routes/Sessions.h"

namespace Server::Routes {

namespace {

using Sessions::Realm;

struct Route {
    std::string_view method;
    std::string_view path;  // one that ends in a slash takes every path below it
    // Empty when the route asks for no token; its handler must then not rely on call.account.
    std::optional<Realm> token;
    Response (*answer)(const Call&);

    // "/trials/" takes "/trials/abc" and also "/trials/" itself, whereas "/basic/inventory" takes
    // neither "/basic/inventory/" nor anything below it.
    bool Takes(const Request& request) const {
        return request.method == method &&
               (path.ends_with('/') ? request.path.starts_with(path) : request.path == path);
    }
};

// Only for a route that gives tokens out, whose address is itself a secret, or that tells nothing but the time.
constexpr std::optional<Realm> kNoToken;

// The first entry that takes a request wins, so a path below one that ends in a slash must stand
// before it if both have the same method. Installation tokens all carry account 0, which is why
// the messaging handlers tell installations apart by a token in the body.
constexpr Route kRoutes[] = {
    {"GET", "/probe", kNoToken, [](const Call&) { return Response(); }},

    {"POST", "/basic/auth/guest", kNoToken, CreatePlayer},
    {"POST", "/basic/auth/refresh", kNoToken, RefreshPlayer},
    {"POST", "/basic/auth/provider", kNoToken, SignInPlayer},
    {"GET", "/basic/accounts/me", Realm::Backend, GetPlayer},
    {"POST", "/basic/accounts/available", Realm::Backend, IsIdentityAvailable},
    {"POST", "/basic/accounts/attach", Realm::Backend, AttachIdentity},

    {"GET", "/basic/cloudsaving", Realm::Backend, GetManifest},
    {"PUT", "/basic/cloudsaving/data/commitManifest", Realm::Backend, CommitManifest},
    {"POST", "/basic/cloudsaving/data/uploadURL", Realm::Backend, SignUploads},
    {"POST", "/basic/cloudsaving/data/downloadURL", Realm::Backend, SignDownloads},
    {"PUT", "/transfer/", kNoToken, Upload},
    {"GET", "/transfer/", kNoToken, Download},

    {"GET", "/basic/content/manifest", Realm::Backend, GetContentManifest},
    {"GET", "/basic/content/objects/", Realm::Backend, GetContent},
    {"GET", "/basic/trials/manifest", Realm::Backend, GetTrialManifest},
    {"GET", "/trials/", kNoToken, GetTrialDocument},

    {"GET", "/basic/inventory", Realm::Backend, GetInventory},
    {"POST", "/basic/inventory/update", Realm::Backend, UpdateInventory},
    {"GET", "/basic/stats/private", Realm::Backend, GetPrivateStats},
    {"PUT", "/basic/stats/private", Realm::Backend, SetPrivateStats},
    {"POST", "/basic/promocodes/fetch", Realm::Backend, FetchPromoCode},

    {"POST", "/platform/installations", kNoToken, RegisterInstallation},
    {"GET", "/platform/remote-values", Realm::Installation, GetRemoteValues},

    {"POST", "/platform/auth/anonymous", kNoToken, SignInAnonymously},
    {"POST", "/platform/auth/provider", kNoToken, SignInWithProvider},
    {"POST", "/platform/auth/sign-up", kNoToken, SignUpWithEmail},
    {"POST", "/platform/auth/sign-in", kNoToken, SignInWithEmail},
    {"POST", "/platform/auth/refresh", kNoToken, RefreshUser},

    {"GET", "/platform/documents/", Realm::Platform, GetDocument},
    {"PUT", "/platform/documents/", Realm::Platform, SetDocument},
    {"GET", "/platform/collections/", Realm::Platform, ListCollection},

    {"POST", "/platform/messaging/register", Realm::Installation, RegisterForMessages},
    {"POST", "/platform/messaging/subscribe", Realm::Installation, SubscribeToTopic},
    {"POST", "/platform/messaging/unsubscribe", Realm::Installation, UnsubscribeFromTopic},
    {"POST", "/platform/messaging/inbox", Realm::Installation, CollectMessages},
};

}  // namespace

// Takes the call by value because it fills in fields before handing it on. A known path with
// another method ends as NoSuchRoute, like an unknown path.
Response Dispatch(Call call) {
    for (const Route& route : kRoutes) {
        if (!route.Takes(call.request))
            continue;
        if (route.token)
            call.account = Sessions::Authenticate(call, *route.token);
        // What follows the route's path: "abc" for "/basic/content/objects/abc", and empty where
        // the path matched exactly.
        call.tail = std::string_view(call.request.path).substr(route.path.size());
        return route.answer(call);
    }
    throw Refusal(Status::NotFound, "NoSuchRoute");
}

}  // namespace Server::Routes

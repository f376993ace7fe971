/*
 * Shows notifications through the desktop's service on the D-Bus session bus. Connect has to
 * succeed first, as the other calls use its connection unchecked. Show sends one notification,
 * waits for the reply and remembers the desktop's id under the game's own, so that showing the
 * same id again replaces the earlier one. CloseAll asks the desktop to close those remembered and
 * forgets them. A mutex keeps Show and CloseAll apart, as both use that map.
 */
#include "Services/Notifications/DesktopNotifications.h"

#include "Base/Log.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <map>
#include <mutex>

namespace Services {
namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
// The longest that Show waits for a reply. It holds the mutex meanwhile, so CloseAll can be held
// up as long.
constexpr int kReplyMilliseconds = 2000;
constexpr unsigned char kNormalUrgency = 1;

using Message = std::unique_ptr<DBusMessage, decltype(&dbus_message_unref)>;

class Desktop : public LocalNotifications::Presenter {
public:
    explicit Desktop(std::filesystem::path iconFolder) : iconFolder(std::move(iconFolder)) {}

    ~Desktop() override {
        // A private connection must be closed before its last reference goes. It is null when
        // Connect was not called or found no bus.
        if (connection) {
            dbus_connection_close(connection);
            dbus_connection_unref(connection);
        }
    }

    bool Connect() override {
        // Without an address libdbus would try to start a bus of its own.
        if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); !address || !*address)
            return false;
        // Comes before the connection is made, so that libdbus guards its own data with locks.
        dbus_threads_init_default();
        DBusError error;
        dbus_error_init(&error);
        // Private, because closing the shared connection is not allowed and other code in the
        // process might be using it.
        connection = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
        if (!connection) {
            Base::Log::Info("[Notifications] No session bus: {}", error.message ? error.message : "");
            dbus_error_free(&error);
            return false;
        }
        // By default libdbus ends the whole process when the bus goes away.
        dbus_connection_set_exit_on_disconnect(connection, false);
        // False when nobody owns the name at this moment, even if the bus could start such a
        // service on demand. The connection then stays open until the destructor.
        const bool isServed = dbus_bus_name_has_owner(connection, kService, &error);
        dbus_error_free(&error);
        return isServed;
    }

    void Show(const LocalNotifications::Notification& notification) override {
        const std::scoped_lock lock(mutex);
        Message message(dbus_message_new_method_call(kService, kPath, kService, "Notify"), &dbus_message_unref);
        const char* appName = "Orbix";
        // 0 asks for a new notification. If our id 7 was shown as the desktop's 42, showing 7
        // again sends 42 and replaces it.
        const dbus_uint32_t replaces = shown.contains(notification.id) ? shown[notification.id] : 0;
        const std::string icon = IconPath(notification.smallIcon);
        const char* iconText = icon.c_str();
        const char* summary = notification.title.c_str();
        const char* body = notification.text.c_str();
        // Leaves it to the desktop how long the notification stays.
        const dbus_int32_t expireDefault = -1;

        // The arguments must follow in the order and with the types of Notify: name, replaced id,
        // icon, summary, body, actions, hints, expiry. Each append takes the address of a value,
        // for a string the address of its pointer, hence the local variables.
        DBusMessageIter arguments;
        dbus_message_iter_init_append(message.get(), &arguments);
        dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &appName);
        dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &replaces);
        dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &iconText);
        dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &summary);
        dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &body);
        DBusMessageIter actions;
        // There are no actions, but the empty array has to be there for the signature to match.
        dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, DBUS_TYPE_STRING_AS_STRING, &actions);
        dbus_message_iter_close_container(&arguments, &actions);
        DBusMessageIter hints;
        dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "{sv}", &hints);
        AppendHint(hints, "urgency", DBUS_TYPE_BYTE, &kNormalUrgency);
        const std::string image = IconPath(notification.largeIcon);
        const char* imageText = image.c_str();
        AppendHint(hints, "image-path", DBUS_TYPE_STRING, &imageText);
        dbus_message_iter_close_container(&arguments, &hints);
        dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &expireDefault);

        DBusError error;
        dbus_error_init(&error);
        const Message reply(
            dbus_connection_send_with_reply_and_block(connection, message.get(), kReplyMilliseconds, &error),
            &dbus_message_unref);
        dbus_uint32_t id = 0;
        // Covers both no reply in time and a reply without an id. An earlier entry for this
        // notification stays in the map.
        if (!reply || !dbus_message_get_args(reply.get(), &error, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID)) {
            Base::Log::Warning("[Notifications] The desktop refused a notification: {}",
                               error.message ? error.message : "");
            dbus_error_free(&error);
            return;
        }
        shown[notification.id] = id;
    }

    // Asks for no replies, so it does not wait for the desktop's answers. The map may still name
    // notifications that the user has dismissed, since nothing here listens for that.
    void CloseAll() override {
        const std::scoped_lock lock(mutex);
        for (const auto& [ours, theirs] : shown) {
            Message message(dbus_message_new_method_call(kService, kPath, kService, "CloseNotification"),
                            &dbus_message_unref);
            dbus_message_append_args(message.get(), DBUS_TYPE_UINT32, &theirs, DBUS_TYPE_INVALID);
            dbus_connection_send(connection, message.get(), nullptr);
        }
        // Sending only queues the messages; this writes them out before the method returns.
        dbus_connection_flush(connection);
        shown.clear();
    }

private:
    // Adds one name and its value, wrapped in a variant as "{sv}" demands. The type code serves as
    // the variant's signature, 's' becoming "s", so only basic types work. Containers are closed
    // from the inside out.
    static void AppendHint(DBusMessageIter& hints, const char* name, int type, const void* value) {
        const char signature[] = {static_cast<char>(type), '\0'};
        DBusMessageIter entry;
        DBusMessageIter variant;
        dbus_message_iter_open_container(&hints, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
        dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &name);
        dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, signature, &variant);
        dbus_message_iter_append_basic(&variant, type, value);
        dbus_message_iter_close_container(&entry, &variant);
        dbus_message_iter_close_container(&hints, &entry);
    }

    // Only plain names: they come from the game's own constants, never from outside.
    std::string IconPath(const std::string& name) const {
        // "bell" becomes "bell.svg" in the icon folder. An empty name, one with a slash or
        // backslash, or one that starts with a dot gives an empty path, which is sent as it is.
        if (name.empty() || name.find_first_of("/\\") != std::string::npos || name.starts_with('.'))
            return {};
        return (iconFolder / (name + ".svg")).string();
    }

    std::filesystem::path iconFolder;
    DBusConnection* connection = nullptr;
    std::mutex mutex;
    std::map<int, dbus_uint32_t> shown;  // our id, the desktop's
};

}  // namespace

// The result is not connected yet: call Connect, and show something only if it returns true.
std::unique_ptr<LocalNotifications::Presenter> DesktopNotifications(std::filesystem::path iconFolder) {
    return std::make_unique<Desktop>(std::move(iconFolder));
}

}  // namespace Services

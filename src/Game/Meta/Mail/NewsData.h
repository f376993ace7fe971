#pragma once

#include "Base/DateTime.h"
#include "Base/Reflection/Describe.h"

namespace Game {

// An item of news as a server would send it. The field names are its JSON keys; each date comes as text and as
// [year, month, day].
struct NewsData {
    enum class NewsButtonType { CLOSE = 0, REWARDS = 1, LINK = 2 };

    struct NewsAction {
        NewsButtonType type{};
        std::string link;
        std::string text;

        DESCRIBE_RECORD(NewsAction, type, link, text)
    };

    struct ImageData {
        std::string url;
        int width = 0;
        int height = 0;

        DESCRIBE_RECORD(ImageData, url, width, height)
    };

    // Throws FormatError.
    static NewsData CreateFromJSON(std::string_view text);
    // Midnight of that day; the present for numbers that name none.
    static Base::DateTime GetDateTimeFromIntArray(const std::vector<int>& array);

    std::string title;
    std::string description;
    std::string date;
    std::vector<int> date_;
    std::string published_date_from;
    std::vector<int> published_date_from_;
    std::string published_date_to;
    std::vector<int> published_date_to_;
    std::vector<NewsAction> actions;
    ImageData imageData;

    DESCRIBE_RECORD(NewsData, title, description, date, date_, published_date_from, published_date_from_,
                    published_date_to, published_date_to_, actions, imageData)
};

}  // namespace Game

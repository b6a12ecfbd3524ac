/*
 * Builds a project record from a server's reply and moves it to and from storage. The header is
 * read first, and without a readable one there is no record. `Write` and `Read` must name the same
 * members in the same order.
 */
#include "runtime/document/records/ApiDataZavvo.h"

#include "runtime/document/records/ReplyObject.h"

#include <fmt/format.h>

namespace zavvo {

std::optional<ApiDataZavvo> ApiDataZavvo::Create(const Json& project) {
    std::optional<ApiDataZavvoHeader> header = ApiDataZavvoHeader::Create(project);
    if (!header)
        return std::nullopt;
    ReplyObject members(project);
    // A missing "app_data" still gives a record, with empty `data`; a number there gives nothing.
    return members.Checked(ApiDataZavvo{std::move(header), members.Text("app_data")});
}

std::optional<ApiDataZavvo> ApiDataZavvo::CreateFirst(std::string_view reply) {
    return ReadFirstOfReply<ApiDataZavvo>(reply);
}

std::string ApiDataZavvo::ToString() const {
    return fmt::format("ApiDataZavvo:\n{}\n  data: {}", header ? header->ToString() : "", data);
}

void StoredRecordType<ApiDataZavvo>::Write(const ApiDataZavvo& project, RecordWriter& writer) {
    writer.Write(project.header, project.data, project.isRemix, project.remixSource);
}

void StoredRecordType<ApiDataZavvo>::Read(RecordReader& reader, ApiDataZavvo& project) {
    reader.Read(project.header, project.data, project.isRemix, project.remixSource);
}

} // namespace zavvo

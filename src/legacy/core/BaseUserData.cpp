/*
 * Gives nodes their change signal and text form; the text comes from serialising the node into a
 * pooled buffer and dumping its bytes, so it shows what the derived Serialize writes.
 */
#include "legacy/core/BaseUserData.h"

#include "engine/core/MessagePackText.h"
#include "engine/reactive/ReactiveNode.h"
#include "legacy/core/UserDataRoot.h"

namespace Content::Scripts::DataModels {

BaseUserData::BaseUserData(const UserDataArguments& arguments)
    : parent(arguments.Parent), key(arguments.Key), shouldBeSerialized(arguments.ShouldBeSerialized)
{
}

void BaseUserData::Dirty() const
{
    // Named so that it lasts until Invalidate has returned.
    const Engine::NoWatch noWatch;
    Invalidate();
}

std::string BaseUserData::ToString() const
{
    auto buffer = DataVariants::UserDataRoot<>::ArrayBufferWriterPool().Rent();
    Serialize(*buffer, SerializerOptions::Default());
    return MessagePack::Dump(buffer->Bytes());
}

} // namespace Content::Scripts::DataModels

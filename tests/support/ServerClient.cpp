#include "support/ServerClient.h"
#include "core/Files.h"
#include "core/Json.h"

#include <httplib.h>

namespace tarnhold {
namespace {

ServerClient::Answer OpenEnvelope(const Value& envelope) {
    return {envelope.At("status_code").AsInt(), TryParseJson(envelope.At("data").AsText()).value_or(Value())};
}

} // namespace

ServerClient::Answer ServerClient::Send(const std::string& method, const std::string& path, const std::string& body,
                                        const std::map<std::string, std::string>& headers) const {
    httplib::Request request;
    request.method = method;
    request.path = path;
    request.body = body;
    request.headers = {headers.begin(), headers.end()};
    httplib::Client client(Url);
    client.set_read_timeout(std::chrono::minutes(1));
    const httplib::Result result = client.send(request);
    return result ? Answer{result->status, TryParseJson(result->body).value_or(Value())} : Answer{};
}

ServerClient::Answer ServerClient::Call(const std::string& operation, const std::string& json) {
    Answer answer = Send("POST", "/Client/" + operation, json, {{"X-Authorization", Ticket}});
    if (answer.Status == 200 && operation.starts_with("LoginWith")) {
        Ticket = answer.Data().At("SessionTicket").AsText();
        Identifier = answer.Data().At("PlayFabId").AsText();
    }
    return answer;
}

ServerClient::Answer ServerClient::LogIn(const std::string& deviceId) {
    return Call("LoginWithAndroidDeviceID",
                WriteJson(Value::Map({{"AndroidDeviceId", deviceId}, {"CreateAccount", true}})));
}

ServerClient::Answer ServerClient::Direct(const std::string& method, const std::string& path,
                                          const std::string& json) const {
    return OpenEnvelope(
        Send(method, path, json, {{"X-Authorization", Ticket}, {"X-Player-Identifier", Identifier}}).Body);
}

ServerClient::Answer ServerClient::Relayed(const std::string& method, const std::string& path,
                                           const std::string& json) {
    const Value parameter = Value::Map({{"Endpoint", path}, {"Method", method}, {"Body", json}});
    const Answer answer =
        Call("ExecuteCloudScript",
             WriteJson(Value::Map({{"FunctionName", "MatchMakingCall"}, {"FunctionParameter", parameter}})));
    return answer.Status == 200 ? OpenEnvelope(answer.Data().At("FunctionResult").At("httpResponse")) : answer;
}

int ServerClient::Gems() {
    return Call("GetUserInventory").Data().At("VirtualCurrency").At("HC").AsInt();
}

ServerClient::Answer ServerClient::AddGems(int amount) {
    return Call(amount < 0 ? "SubtractUserVirtualCurrency" : "AddUserVirtualCurrency",
                WriteJson(Value::Map({{"VirtualCurrency", "HC"}, {"Amount", std::abs(amount)}})));
}

std::string ServerClient::CastleUpload(const std::string& castleName, const std::string& rulerName) {
    const std::string json = ReadFile(Paths::Data() / "castles" / (castleName + ".json"));
    return WriteJson(Value::Map({{"castle", Value::Map({{"json_data", json}, {"power_score", 0}, {"win_streak", 4}})},
                                 {"player", Value::Map({{"display_name", rulerName}, {"level", 3}})}}));
}

} // namespace tarnhold

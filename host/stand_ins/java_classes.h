#pragma once

#include <string>

#include "host/stand_ins/java_table.h"

// Each of these adds a family of stand-ins to the table.
namespace host {

// Random, and the same for as long as the writable folder lasts.
std::string loadDeviceId();
std::string randomHexDigits();

void addDevice(JavaTable& table, const std::string& deviceId);
void addNumberFormatters(JavaTable& table);
void addProfiler(JavaTable& table);
void addSocialNetwork(JavaTable& table, const std::string& deviceId);
void addBilling(JavaTable& table);
void addShareSheet(JavaTable& table);
void addTrackers(JavaTable& table);
void addAdsAndNearby(JavaTable& table);

}  // namespace host

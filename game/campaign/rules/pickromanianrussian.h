// Romania against Russia from 7/42 on: the months the Romanian picker leaves
// to the Don, Kuban and Kerch chronology. Takes the battle month as
// MonthKey; a month without a battlefield of its own gives Romania (50).
#pragma once

int PickDonAndKuban(int monthKey);

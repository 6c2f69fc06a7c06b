#!/bin/sh
# check-data must name each fault planted in a copy of the data. Usage: broken_data.sh TARNHOLD_DEV DATA GENERATED
set -eu

# The program finds its files as an installed one does.
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
share=$root/share/tarnhold
mkdir -p "$root/bin" "$share"
cp "$1" "$root/bin/tarnhold-dev"
cp -r "$2" "$share/data"
cp -rs "$3" "$share/generated"

sed -i '/"KingdomManageNoTasks"/d' "$share/data/translations/German.json"
sed -i '/"KingdomManageNoTasks"/s/"text": "/&{0}/' "$share/data/translations/Polish.json"
sed -i '/"KingdomManageNoTasks"/s/"text": "/&\\udbff\\udffd/' "$share/data/translations/Finnish.json"
sed -i '/"KingdomManageNoTasks"/s/"text": "/& /' "$share/data/translations/Italian.json"
effects=$share/generated/audio/effects
rm "$effects/BattleEndEffectCoins.wav" "$effects/MergeSystemSparks.wav"
sox -D "$3/audio/effects/MergeSystemSparks.wav" "$effects/MergeSystemSparks.wav" vol 0

if "$root/bin/tarnhold-dev" check-data >"$root/report" 2>&1; then
    echo "check-data passed broken data"
    exit 1
fi
cat "$root/report"
while read -r problem; do
    grep -q "$problem" "$root/report" || { echo "Not reported: $problem"; exit 1; }
done <<'END'
German.json.* is missing
Polish.json.* must hold just
Finnish.json.* which the fonts lack
Italian.json.* must not begin or end with white space
there is no sound effects/BattleEndEffectCoins
MergeSystemSparks.wav: the sound is silent
END

// Plan page: day cells are selected by clicks; the toolbar's dialogs post the selection.
jQuery(document).ready(function ($) {
    var selection = {};
    var count = 0;

    $('.no-js').hide();

    function setToolbar() {
        $('#planToolbar .btn').prop('disabled', count === 0);
    }

    $('.clickable-cols tbody').on('click', 'td.selectable', function () {
        var cell = $(this);
        var key = 'u' + cell.closest('tr').attr('id');
        var day = cell.attr('id');
        console.log('day ' + day + ' of ' + key + ' was clicked');
        if (!selection[key]) {
            selection[key] = [];
        }
        cell.toggleClass('selected');
        if (cell.hasClass('selected')) {
            selection[key].push(day);
            count++;
        } else {
            selection[key] = selection[key].filter(function (d) { return d !== day; });
            count--;
        }
        setToolbar();
    });

    $('#dropdownShiftsMenu').on('click', '.dropdown-item', function () {
        var form = $('#planEditForm');
        form.find('input[name=mode]').val('shift');
        form.find('input[name=shift]').val(this.id);
        $('#planShiftTextContainer').text($(this).text());
    });

    function submitEdit(mode) {
        var form = $('#planEditForm');
        form.find('input[name=days]').val(JSON.stringify(selection));
        if (mode) {
            form.find('input[name=mode]').val(mode);
        }
        form.trigger('submit');
    }

    $('#planEditModalShift #submit').on('click', function () { submitEdit(null); });
    $('#planEditModalFreeDay #submit').on('click', function () { submitEdit('free'); });
    $('#planEditModalDelete #submit').on('click', function () { submitEdit('delete'); });
    // The all-day records' dialog offers only what the server takes for the selected people: a
    // requestable type not once a person of a request-only branch is selected.
    $('#planEntranceModal').on('show.bs.modal', function () {
        var onlyRequest = false;
        $.each(selection, function (key, days) {
            if (days.length && $('tr#' + key.substring(1)).attr('data-only-request') === '1') {
                onlyRequest = true;
            }
        });
        var select = $('#planEntranceForm select[name=iid]');
        var note = select.attr('data-request-note');
        select.find('option').each(function () {
            var blocked = onlyRequest && $(this).attr('data-request') === '1';
            $(this).prop('disabled', blocked).attr('title', blocked ? note : null);
        });
        if (select.find('option:selected').prop('disabled')) {
            select.val(select.find('option:not(:disabled)').first().val());
        }
    });

    $('#planEntranceModal #submit').on('click', function () {
        var form = $('#planEntranceForm');
        form.find('input[name=days]').val(JSON.stringify(selection));
        form.trigger('submit');
    });
});
